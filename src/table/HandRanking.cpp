#include "table/HandRanking.h"

#include <algorithm>
#include <array>
#include <functional>

#include "table/RankSets.h"

namespace Poker::Core {
namespace {

constexpr std::size_t kHandSize = 5;

using Cards = std::span<const Card>;

RankSet StraightFlushTops(const RankSets& sets) {
  const int suit = sets.FlushSuit();
  return suit == RankSets::kNoSuit ? 0 : StraightTops(sets.OfSuit(suit));
}

bool HasFullHouse(const RankSets& sets) {
  return sets.ranksWith3OrMoreCards != 0 && HasSeveral(sets.ranksWith2OrMoreCards);
}

bool Contains(const RankSets& sets, HandCode code) {
  switch (code) {
    case kRoyalFlush:
      return (StraightFlushTops(sets) & RankBit(Card::kAce)) != 0;
    case kStraightFlush:
      return StraightFlushTops(sets) != 0;
    case kFourOfAKind:
      return sets.ranksWith4OrMoreCards != 0;
    case kFullHouse:
      return HasFullHouse(sets);
    case kFlush:
      return sets.FlushSuit() != RankSets::kNoSuit;
    case kStraight:
      return StraightTops(sets.present) != 0;
    case kThreeOfAKind:
      return sets.ranksWith3OrMoreCards != 0;
    case kTwoPair:
      return HasSeveral(sets.ranksWith2OrMoreCards);
    case kPair:
      return sets.ranksWith2OrMoreCards != 0;
    default:
      return true;
  }
}

// Lays out the cards of a hand, in the order that breaks ties.
class HandBuilder {
 public:
  explicit HandBuilder(Cards cards) : _spare(PrintHighCard(cards)) { _chosen.reserve(kHandSize); }

  HandBuilder& OnlySuit(int suit) {
    std::erase_if(_spare, [suit](const Card& card) { return card.suit != suit; });
    return *this;
  }

  // Takes up to `count` cards of the highest of `ranks`.
  HandBuilder& Take(RankSet ranks, int count) {
    const int rank = HighestRank(ranks);
    const auto first = std::ranges::find(_spare, rank, &Card::rank);
    auto last = first;
    while (last != _spare.end() && last->rank == rank && last - first < count) ++last;
    _chosen.insert(_chosen.end(), first, last);
    _spare.erase(first, last);
    return *this;
  }

  // Takes the `count` highest cards left, if there are that many.
  HandBuilder& Kickers(int count) {
    if (std::ssize(_spare) >= count) _chosen.insert(_chosen.end(), _spare.begin(), _spare.begin() + count);
    return *this;
  }

  HandBuilder& Ascending(int from, int to) {
    for (int rank = from; rank <= to; ++rank) Take(RankBit(rank), 1);
    return *this;
  }

  // The highest straight from its top card down; the Ace-low one from the Ace up.
  HandBuilder& Straight(RankSet tops) {
    const int top = HighestRank(tops);
    if (top == Card::kFive) return Take(RankBit(Card::kAce), 1).Ascending(Card::kTwo, Card::kFive);
    for (int rank = top; _chosen.size() < kHandSize; --rank) Take(RankBit(rank), 1);
    return *this;
  }

  std::vector<Card> Build() { return std::move(_chosen); }

 private:
  std::vector<Card> _spare;  // The highest first.
  std::vector<Card> _chosen;
};

// The cards that make a hand which `cards` are known to contain.
std::vector<Card> ChooseCards(Cards cards, int code) {
  const RankSets sets(cards);
  const RankSet pairs = sets.ranksWith2OrMoreCards;
  const RankSet threes = sets.ranksWith3OrMoreCards;
  const auto pairsBesideBestOf = [pairs](RankSet ranks) { return pairs & ~RankBit(HighestRank(ranks)); };

  HandBuilder hand(cards);
  switch (code) {
    case kRoyalFlush:
      return hand.OnlySuit(sets.FlushSuit()).Ascending(Card::kTen, Card::kAce).Build();
    case kStraightFlush:
      return hand.OnlySuit(sets.FlushSuit()).Straight(StraightFlushTops(sets)).Build();
    case kFourOfAKind:
      return hand.Take(sets.ranksWith4OrMoreCards, 4).Kickers(1).Build();
    case kFullHouse:
      return hand.Take(threes, 3).Take(pairsBesideBestOf(threes), 2).Build();
    case kFlush:
      return hand.OnlySuit(sets.FlushSuit()).Kickers(kHandSize).Build();
    case kStraight:
      return hand.Straight(StraightTops(sets.present)).Build();
    case kThreeOfAKind:
      return hand.Take(threes, 3).Kickers(2).Build();
    case kTwoPair:
      return hand.Take(pairs, 2).Take(pairsBesideBestOf(pairs), 2).Kickers(1).Build();
    case kPair:
      return hand.Take(pairs, kSuitCount).Kickers(3).Build();
    default:
      return PrintHighCard(cards);
  }
}

bool Test(Cards cards, HandCode code, std::vector<Card>* chosen) {
  if (!Contains(RankSets(cards), code)) return false;
  if (chosen != nullptr) *chosen = ChooseCards(cards, code);
  return true;
}

int TieBreakRank(const Hand& hand, std::size_t position) {
  const int rank = hand.cards[position].rank;
  return hand.aceIsLow && rank == Card::kAce ? Card::kTwo - 1 : rank;
}

template <class Visit>
void ForEachOmahaHand(Cards hole, Cards board, Visit visit) {
  for (std::size_t i = 0; i < hole.size(); ++i) {
    for (std::size_t j = i + 1; j < hole.size(); ++j) {
      if (board.size() < 3) visit(std::array{hole[i], hole[j]});
      for (std::size_t k = 0; k < board.size(); ++k) {
        for (std::size_t l = k + 1; l < board.size(); ++l) {
          for (std::size_t m = l + 1; m < board.size(); ++m) {
            visit(std::array{hole[i], hole[j], board[k], board[l], board[m]});
          }
        }
      }
    }
  }
}

}  // namespace

int CalculateSequence(Cards cards) {
  const RankSets sets(cards);
  const bool isFlush = Contains(sets, kFlush);
  if (isFlush && Contains(sets, kStraightFlush)) return Contains(sets, kRoyalFlush) ? kRoyalFlush : kStraightFlush;
  if (Contains(sets, kFourOfAKind)) return kFourOfAKind;
  if (Contains(sets, kFullHouse)) return kFullHouse;
  if (isFlush) return kFlush;
  if (Contains(sets, kStraight)) return kStraight;
  if (Contains(sets, kThreeOfAKind)) return kThreeOfAKind;
  // Five hands in six end here, evenly enough spread that a branch would be mispredicted half the time.
  return kHighCard - static_cast<int>(Contains(sets, kPair)) - static_cast<int>(Contains(sets, kTwoPair));
}

Hand CalculateHand(Cards cards) {
  Hand hand{.setType = CalculateSequence(cards)};
  hand.cards = ChooseCards(cards, hand.setType);
  const bool isRun = hand.setType == kStraight || hand.setType == kStraightFlush;
  hand.aceIsLow = isRun && hand.cards.back().rank == Card::kFive && hand.cards.front().rank == Card::kAce;
  return hand;
}

bool IsARoyalFlush(Cards cards, std::vector<Card>* chosen) { return Test(cards, kRoyalFlush, chosen); }
bool IsAStraightFlush(Cards cards, std::vector<Card>* chosen) { return Test(cards, kStraightFlush, chosen); }
bool IsAFourOfAKind(Cards cards, std::vector<Card>* chosen) { return Test(cards, kFourOfAKind, chosen); }
bool IsAFullHouse(Cards cards, std::vector<Card>* chosen) { return Test(cards, kFullHouse, chosen); }
bool IsAFlush(Cards cards, std::vector<Card>* chosen) { return Test(cards, kFlush, chosen); }
bool IsAStraight(Cards cards, std::vector<Card>* chosen) { return Test(cards, kStraight, chosen); }
bool IsAThreeOfAKind(Cards cards, std::vector<Card>* chosen) { return Test(cards, kThreeOfAKind, chosen); }
bool IsATwoPair(Cards cards, std::vector<Card>* chosen) { return Test(cards, kTwoPair, chosen); }
bool IsAPair(Cards cards, std::vector<Card>* chosen) { return Test(cards, kPair, chosen); }

std::vector<Card> PrintHighCard(Cards cards) {
  std::vector<Card> sorted;
  sorted.reserve(cards.size());
  // Inserting each card after its equals keeps them in the order they were given.
  for (const Card& card : cards) {
    sorted.insert(std::ranges::upper_bound(sorted, card.rank, std::greater{}, &Card::rank), card);
  }
  return sorted;
}

int CompareHands(const Hand& p1Hand, const Hand& p2Hand) {
  if (p1Hand.setType != p2Hand.setType) return p1Hand.setType < p2Hand.setType ? 1 : -1;
  if (p1Hand.cards.size() < kHandSize || p2Hand.cards.size() < kHandSize) return 0;
  for (std::size_t position = 0; position < kHandSize; ++position) {
    const int lead = TieBreakRank(p1Hand, position) - TieBreakRank(p2Hand, position);
    if (lead != 0) return lead > 0 ? 1 : -1;
  }
  return 0;
}

const PlayerHand& CompareAllHands(std::span<const PlayerHand> playerHands) {
  const auto losesTo = [](const Hand& one, const Hand& other) { return CompareHands(one, other) < 0; };
  return *std::ranges::max_element(playerHands, losesTo, &PlayerHand::hand);
}

int CompareAllHands(const BestPossibleHands& bph) {
  return std::ranges::min(bph.handTypes, {}, &HandData::handType).handType;
}

std::vector<PlayerHand> FindWinners(std::span<const PlayerHand> playerHands) {
  std::vector<PlayerHand> winners;
  for (const PlayerHand& entry : playerHands) {
    if (entry.hand.cards.empty()) continue;
    const int order = winners.empty() ? 0 : CompareHands(entry.hand, winners.front().hand);
    if (order > 0) winners.clear();
    if (order >= 0) winners.push_back(entry);
  }
  if (winners.empty() && !playerHands.empty()) winners.push_back(playerHands.front());
  return winners;
}

Hand GetBestPossibleHand(Cards holeCards, Cards board) {
  const int bestCode = GetBestPossibleHandSoFar(holeCards, board);
  Hand best;
  ForEachOmahaHand(holeCards, board, [&](Cards cards) {
    if (CalculateSequence(cards) != bestCode) return;
    Hand hand = CalculateHand(cards);
    if (best.cards.empty() || CompareHands(hand, best) > 0) best = std::move(hand);
  });
  return best;
}

int GetBestPossibleHandSoFar(Cards holeCards, Cards openCards) {
  int best = kHighCard;
  ForEachOmahaHand(holeCards, openCards, [&best](Cards cards) { best = std::min(best, CalculateSequence(cards)); });
  return best;
}

}  // namespace Poker::Core
