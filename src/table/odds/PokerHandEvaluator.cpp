#include "table/odds/PokerHandEvaluator.h"

#include <algorithm>
#include <stdexcept>

namespace Poker::Odds {

PokerHand PokerHandEvaluator::Evaluate(std::span<const Card> hand) {
  if (hand.size() == 7) return EvaluateSevenCards(hand.first<7>());
  if (hand.size() == 5) return EvaluateFiveCards(hand.first<5>());
  throw std::invalid_argument("Must be either 5 or 7 cards to evaluate a hand value");
}

// Tries the 21 ways of leaving two cards out.
PokerHand PokerHandEvaluator::EvaluateSevenCards(std::span<const Card, 7> hand) {
  PokerHand bestHand = PokerHand::HighCard;
  for (std::size_t first = 0; first < hand.size(); ++first) {
    for (std::size_t second = first + 1; second < hand.size(); ++second) {
      std::array<Card, 7> cards;
      std::ranges::copy(hand, cards.begin());
      cards[second] = cards[6];
      cards[first] = cards[5];
      bestHand = std::max(bestHand, EvaluateFiveCards(std::span(cards).first<5>()));
    }
  }
  return bestHand;
}

PokerHand PokerHandEvaluator::EvaluateFiveCards(std::span<const Card, 5> hand) {
  using enum PokerHand;
  UpdateHistogram(hand);

  if (const int pairs = CountPairs(); pairs > 0) {
    const int most = CountEqualRanks();
    if (most == 4) return FourOfAKind;
    if (most == 3) return pairs == 2 ? FullHouse : ThreeOfAKind;
    return pairs == 1 ? Pair : TwoPair;
  }

  if (!IsStraight()) return IsFlush(hand) ? Flush : HighCard;
  if (!IsFlush(hand)) return Straight;
  return CountOf(Rank::Ace) == 1 && CountOf(Rank::King) == 1 ? RoyalFlush : StraightFlush;
}

void PokerHandEvaluator::UpdateHistogram(std::span<const Card, 5> hand) {
  _cardRankHistogram.fill(0);
  for (const Card& card : hand) {
    if (card.isKnown) ++_cardRankHistogram[static_cast<int>(card.rank) - 1];
  }
}

int PokerHandEvaluator::CountPairs() const {
  return static_cast<int>(std::ranges::count_if(_cardRankHistogram, [](int count) { return count > 1; }));
}

int PokerHandEvaluator::CountEqualRanks() const { return std::ranges::max(_cardRankHistogram); }

bool PokerHandEvaluator::IsFlush(std::span<const Card, 5> hand) {
  return std::ranges::count(hand, hand.front().suit, &Card::suit) == std::ssize(hand);
}

bool PokerHandEvaluator::IsStraight() const {
  int run = 0;
  for (const int count : _cardRankHistogram) {
    run = count == 1 ? run + 1 : 0;
    if (run == 5) return true;
  }
  return run == 4 && CountOf(Rank::Ace) == 1;  // Ten to King, and the Ace on top.
}

}  // namespace Poker::Odds
