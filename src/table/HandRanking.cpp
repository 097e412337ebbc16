#include "table/HandRanking.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "table/HandStrength.h"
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

// Places the chosen cards of a hand: each rank that the hand takes gets its positions, in the order that breaks ties,
// and the cards fill them in the order they were given.
class Layout {
 public:
  void Add(int rank, int count) {
    _next[rank] = static_cast<std::uint8_t>(_size);
    _left[rank] = static_cast<std::uint8_t>(count);
    _size += count;
  }

  void AddDescending(RankSet ranks, int count) {
    for (; ranks != 0; ranks ^= std::bit_floor(ranks)) Add(HighestRank(ranks), count);
  }

  // The highest run from its top card down; the Ace-low one from the Ace up.
  void AddRun(RankSet top) {
    if (top == RankBit(Card::kFive)) {
      Add(Card::kAce, 1);
      for (int rank = Card::kTwo; rank <= Card::kFive; ++rank) Add(rank, 1);
    } else {
      AddDescending(top | top >> 1 | top >> 2 | top >> 3 | top >> 4, 1);
    }
  }

  HandCards Fill(Cards cards, int onlySuit = RankSets::kNoSuit) {
    HandCards chosen;
    chosen.resize(static_cast<std::size_t>(_size));
    for (const Card& card : cards) {
      if (onlySuit != RankSets::kNoSuit && card.suit != onlySuit) continue;
      const int rank = card.rank;
      if (_left[rank] == 0) continue;
      --_left[rank];
      if (const std::size_t position = _next[rank]++; position < HandCards::kCapacity) chosen[position] = card;
    }
    return chosen;
  }

 private:
  std::array<std::uint8_t, kRankCount> _next{};
  std::array<std::uint8_t, kRankCount> _left{};
  int _size = 0;
};

HandCards ChooseCards(Cards cards, const RankSets& sets, Strength strength) {
  const RankSet major = MajorRanksOf(strength);
  const RankSet kickers = KickersOf(strength);
  Layout layout;
  switch (CodeOfStrength(strength)) {
    case kRoyalFlush:
      for (int rank = Card::kTen; rank <= Card::kAce; ++rank) layout.Add(rank, 1);
      return layout.Fill(cards, sets.FlushSuit());
    case kStraightFlush:
      layout.AddRun(major);
      return layout.Fill(cards, sets.FlushSuit());
    case kFourOfAKind:
      layout.Add(HighestRank(major), kSuitCount);
      layout.AddDescending(kickers, 1);
      return layout.Fill(cards);
    case kFullHouse:
      layout.Add(HighestRank(major), 3);
      layout.Add(HighestRank(kickers), 2);
      return layout.Fill(cards);
    case kFlush:
      layout.AddDescending(kickers, 1);
      return layout.Fill(cards, sets.FlushSuit());
    case kStraight:
      layout.AddRun(major);
      return layout.Fill(cards);
    case kThreeOfAKind:
      layout.Add(HighestRank(major), 3);
      layout.AddDescending(kickers, 1);
      return layout.Fill(cards);
    case kTwoPair:
    case kPair:
      layout.AddDescending(major, 2);
      layout.AddDescending(kickers, 1);
      return layout.Fill(cards);
    default:
      layout.AddDescending(sets.present, 1);
      return layout.Fill(cards);
  }
}

Hand HandOf(Cards cards, const RankSets& sets, Strength strength) {
  // Set one by one: a braced initialiser would clear the whole hand first.
  Hand hand;
  hand.setType = CodeOfStrength(strength);
  hand.cards = ChooseCards(cards, sets, strength);
  const bool isRun = hand.setType == kStraight || hand.setType == kStraightFlush;
  hand.aceIsLow = isRun && MajorRanksOf(strength) == RankBit(Card::kFive);
  return hand;
}

// The best Omaha set, the earliest of equals: its strength and its cards, two hole cards and then three of the board.
// While the board has fewer than three cards the pairs alone compete, and by their codes only.
struct OmahaBest {
  Strength strength = 0;
  std::array<Card, 5> cards{};
  std::size_t size = 0;
};

OmahaBest FindOmahaBest(Cards hole, Cards board) {
  constexpr Strength kClassOnly = ~((Strength{1} << StrengthLayout::kClassShift) - 1);
  OmahaBest best;
  const auto isBetter = [&best](Strength strength) { return best.size == 0 || strength > best.strength; };
  const auto keep = [&best](Strength strength, std::initializer_list<Card> cards) {
    best.strength = strength;
    best.size = cards.size();
    std::ranges::copy(cards, best.cards.begin());
  };
  for (std::size_t i = 0; i < hole.size(); ++i) {
    for (std::size_t j = i + 1; j < hole.size(); ++j) {
      const CardSet pair = CardBit(hole[i]) | CardBit(hole[j]);
      if (board.size() < 3 && isBetter(StrengthOf(pair) & kClassOnly))
        keep(StrengthOf(pair) & kClassOnly, {hole[i], hole[j]});
      for (std::size_t k = 0; k < board.size(); ++k) {
        const CardSet withK = pair | CardBit(board[k]);
        for (std::size_t l = k + 1; l < board.size(); ++l) {
          const CardSet withL = withK | CardBit(board[l]);
          for (std::size_t m = l + 1; m < board.size(); ++m) {
            const Strength strength = StrengthOf(withL | CardBit(board[m]));
            if (isBetter(strength)) keep(strength, {hole[i], hole[j], board[k], board[l], board[m]});
          }
        }
      }
    }
  }
  return best;
}

}  // namespace

int CalculateSequence(Cards cards) { return CodeOf(CardSetOf(cards)); }

Hand CalculateHand(Cards cards) {
  const RankSets sets(cards);
  return HandOf(cards, sets, StrengthOf(sets));
}

Hand CalculateHand(std::span<const int> holeCardIds, std::span<const int> boardIds) {
  HandCards cards;
  for (const int id : holeCardIds) cards.push_back(Card::FromId(id));
  for (const int id : boardIds) cards.push_back(Card::FromId(id));
  return CalculateHand(cards);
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
  const OmahaBest best = FindOmahaBest(holeCards, board);
  if (best.size == 0) return {};
  const Cards cards = std::span(best.cards).first(best.size);
  return CalculateHand(cards);
}

int GetBestPossibleHandSoFar(Cards holeCards, Cards openCards) {
  const OmahaBest best = FindOmahaBest(holeCards, openCards);
  return best.size == 0 ? kHighCard : CodeOfStrength(best.strength);
}

}  // namespace Poker::Core
