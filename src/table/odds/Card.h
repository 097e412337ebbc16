// The odds calculator's cards and hand classes. Unlike the table's, a card here can be unknown, the Ace is rank 1, and
// a higher hand class is a better hand.
#pragma once

#include <string>

namespace Poker::Odds {

enum class Rank { Ace = 1, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };

enum class Suit { Spades, Clubs, Hearts, Diamonds };

enum class PokerHand {
  HighCard,
  Pair,
  TwoPair,
  ThreeOfAKind,
  Straight,
  Flush,
  FullHouse,
  FourOfAKind,
  StraightFlush,
  RoyalFlush,
};

inline constexpr int kRankCount = 13;
inline constexpr int kSuitCount = 4;
inline constexpr int kPokerHandCount = 10;

struct Card {
  // An unknown card.
  constexpr Card() = default;
  constexpr Card(Odds::Rank r, Odds::Suit s) : Rank(r), Suit(s), IsKnown(true) {}

  // "Ace of Spades"
  std::string ToString() const;
  bool operator==(const Card&) const = default;

  Odds::Rank Rank{};
  Odds::Suit Suit = Odds::Suit::Spades;
  bool IsKnown = false;
};

}  // namespace Poker::Odds
