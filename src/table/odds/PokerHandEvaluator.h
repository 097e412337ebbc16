// Names the hand class of five cards, or of the best five of seven. Seven cards are ranked by the table's hand ranking,
// whose codes run the other way.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "table/odds/Card.h"

namespace Poker::Odds {

class PokerHandEvaluator {
 public:
  // Throws std::invalid_argument unless there are five or seven cards.
  PokerHand Evaluate(std::span<const Card> hand);
  PokerHand EvaluateFiveCards(std::span<const Card, 5> hand);

 private:
  class RecursiveSevenCardEvaluator;

  void UpdateHistogram(std::span<const Card, 5> hand);
  int CountOf(Rank rank) const { return _cardRankHistogram[static_cast<int>(rank) - 1]; }
  int CountPairs() const;
  int CountEqualRanks() const;
  static bool IsFlush(std::span<const Card, 5> hand);
  bool IsStraight() const;
  Rank GetHighCard() const;

  std::array<std::uint8_t, kRankCount> _cardRankHistogram{};  // The Ace first.
};

}  // namespace Poker::Odds
