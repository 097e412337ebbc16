// The 52 cards in dealing order. A deck can be arranged from card codes, and is then never shuffled.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "table/Card.h"

namespace Poker::Core {

// The identifier of a card code: a rank (2..10, J, Q, K, A) and a suit letter (S, D, C, H; any other is a spade), in
// either case. Throws std::invalid_argument for a code that names no card.
int GetCardDetail(std::string_view cardSyntax);

// The identifiers of comma-separated codes: "AS,10H" gives 12 and 47.
std::vector<int> GetSequence(std::string_view sequences);

class Deck {
 public:
  Deck() { CreateDeck(); }

  // Both leave the cards in identifier order.
  void CreateDeck();
  void ResetDeck();
  void ShuffleDeck();
  // Swaps the cards of a sequence to the top, in that order, for good.
  void RearrangeDeck(std::string_view sequences);

  bool isCheated() const { return _isCheated; }
  // Position 0 is the top.
  const Card& operator[](int position) const { return _cards[static_cast<std::size_t>(position)]; }

 private:
  std::array<Card, kDeckSize> _cards;
  bool _isCheated = false;
};

}  // namespace Poker::Core
