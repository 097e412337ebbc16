#include "table/odds/PokerHandEvaluator.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "table/HandStrength.h"

namespace Poker::Odds {

// Tries each of the 21 ways of choosing five of seven cards.
class PokerHandEvaluator::RecursiveSevenCardEvaluator {
 public:
  explicit RecursiveSevenCardEvaluator(PokerHandEvaluator& outerClass) : _outer(outerClass) {}

  // Chooses card `cardNumber` of the five from `hand`, leaving enough behind it for the rest.
  void EvaluateSevenCards(std::span<const Card> hand, std::size_t cardNumber) {
    if (cardNumber == _chosen.size()) {
      _bestHand = std::max(_bestHand, _outer.EvaluateFiveCards(_chosen));
      return;
    }
    for (; hand.size() >= _chosen.size() - cardNumber; hand = hand.subspan(1)) {
      _chosen[cardNumber] = hand.front();
      EvaluateSevenCards(hand.subspan(1), cardNumber + 1);
    }
  }

  PokerHand BestHand() const { return _bestHand; }

 private:
  PokerHandEvaluator& _outer;
  std::array<Card, 5> _chosen;
  PokerHand _bestHand = PokerHand::HighCard;
};

namespace {

// Seven distinct known cards as the table's card set, or nothing when they are not. The best class of five of them is
// then the class of the table's hand code, and ranking them once costs less than trying the 21 ways.
std::optional<Core::CardSet> TableCardSet(std::span<const Card> hand) {
  Core::CardSet set = 0;
  for (const Card& card : hand) {
    const int rank = static_cast<int>(card.Rank);
    const int suit = static_cast<int>(card.Suit);
    if (!card.IsKnown || rank < 1 || rank > kRankCount || suit < 0 || suit >= kSuitCount) return std::nullopt;
    // The Ace is rank 1 here and the highest rank at the table; the suits need only be told apart.
    const Core::CardSet bit = Core::CardBit({.suit = suit, .rank = (rank + kRankCount - 2) % kRankCount});
    if ((set & bit) != 0) return std::nullopt;
    set |= bit;
  }
  return set;
}

}  // namespace

PokerHand PokerHandEvaluator::Evaluate(std::span<const Card> hand) {
  if (hand.size() == 5) return EvaluateFiveCards(hand.first<5>());
  if (hand.size() != 7) throw std::invalid_argument("Must be either 5 or 7 cards to evaluate a hand value");
  if (const auto set = TableCardSet(hand)) return static_cast<PokerHand>(Core::kHighCard - Core::CodeOf(*set));
  RecursiveSevenCardEvaluator search(*this);
  search.EvaluateSevenCards(hand, 0);
  return search.BestHand();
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
  return GetHighCard() == Rank::Ace && CountOf(Rank::King) == 1 ? RoyalFlush : StraightFlush;
}

void PokerHandEvaluator::UpdateHistogram(std::span<const Card, 5> hand) {
  _cardRankHistogram.fill(0);
  for (const Card& card : hand) {
    if (card.IsKnown) ++_cardRankHistogram[static_cast<int>(card.Rank) - 1];
  }
}

int PokerHandEvaluator::CountPairs() const {
  return static_cast<int>(std::ranges::count_if(_cardRankHistogram, [](int count) { return count > 1; }));
}

int PokerHandEvaluator::CountEqualRanks() const { return std::ranges::max(_cardRankHistogram); }

bool PokerHandEvaluator::IsFlush(std::span<const Card, 5> hand) {
  return std::ranges::count(hand, hand.front().Suit, &Card::Suit) == std::ssize(hand);
}

bool PokerHandEvaluator::IsStraight() const {
  int run = 0;
  for (const int count : _cardRankHistogram) {
    run = count == 1 ? run + 1 : 0;
    if (run == 5) return true;
  }
  return run == 4 && CountOf(Rank::Ace) == 1;  // Ten to King, and the Ace on top.
}

Rank PokerHandEvaluator::GetHighCard() const {
  if (CountOf(Rank::Ace) > 0) return Rank::Ace;
  auto rank = Rank::King;
  while (rank > Rank::Two && CountOf(rank) == 0) rank = static_cast<Rank>(static_cast<int>(rank) - 1);
  return rank;
}

}  // namespace Poker::Odds
