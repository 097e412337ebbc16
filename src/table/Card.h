// A playing card. Everything outside the deck and the hand ranking refers to cards by identifier.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Poker::Core {

inline constexpr int kSuitCount = 4;
inline constexpr int kRankCount = 13;
inline constexpr int kDeckSize = kSuitCount * kRankCount;
inline constexpr std::size_t kBoardSize = 5;

struct Card {
  enum Suit : int { kSpade, kDiamond, kClub, kHeart };
  enum Rank : int { kTwo, kThree, kFour, kFive, kSix, kSeven, kEight, kNine, kTen, kJack, kQueen, kKing, kAce };

  int id = 0;  // suit * 13 + rank
  int suit = kSpade;
  int rank = kTwo;

  // `id` is 0..51.
  static constexpr Card FromId(int id) { return {id, id / kRankCount, id % kRankCount}; }

  // The card's text: "Ace of Spade", "10 of Heart".
  std::string data() const;

  bool operator==(const Card&) const = default;
};

namespace CardTable {
inline constexpr auto kAllCards = [] {
  std::array<Card, kDeckSize> cards;
  for (int id = 0; id < kDeckSize; ++id) cards[id] = Card::FromId(id);
  return cards;
}();
}  // namespace CardTable

// The card with that identifier, good for the life of the process; null when there is none. Inline, as the showdown
// looks up cards by the million.
constexpr const Card* FindCard(int cardId) {
  return cardId >= 0 && cardId < kDeckSize ? &CardTable::kAllCards[cardId] : nullptr;
}

// Whether every identifier is 0..51, with no branch on them: it is asked for every seat that is ranked. Past 51 an
// identifier reaches the bits above 32 when added to the offset, and one below 0 does so as unsigned.
template <std::size_t kCount>
constexpr bool AreInTheDeck(std::span<const int, kCount> cardIds) {
  constexpr std::uint64_t kPastTheDeck = (std::uint64_t{1} << 32) - kDeckSize;
  std::uint64_t overTheDeck = 0;
#pragma GCC unroll 7
  for (const int id : cardIds) overTheDeck |= std::uint64_t{static_cast<std::uint32_t>(id)} + kPastTheDeck;
  return overTheDeck >> 32 == 0;
}

// One card per identifier (each 0..51), in the same order.
std::vector<Card> GetCards(std::span<const int> cardIds);

// The hole cards followed by the board: seven cards once the river is out.
std::vector<Card> GetSevenCards(std::span<const int> holeCardIds, std::span<const int> boardIds);

}  // namespace Poker::Core
