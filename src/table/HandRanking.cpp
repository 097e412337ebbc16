#include "table/HandRanking.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ranges>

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

// The chosen cards are laid out from cards or from valid identifiers alike.
const Card& AsCard(const Card& card) { return card; }
const Card& AsCard(int cardId) { return CardTable::kAllCards[static_cast<std::size_t>(cardId)]; }

bool Test(Cards cards, HandCode code, std::vector<Card>* chosen) {
  if (!Contains(RankSets(cards), code)) return false;
  if (chosen != nullptr) *chosen = ChooseCards(cards, code);
  return true;
}

int TieBreakRank(const Hand& hand, std::size_t position) {
  const int rank = hand.cards[position].rank;
  return hand.aceIsLow && rank == Card::kAce ? Card::kTwo - 1 : rank;
}

// One nibble for each rank, the Two lowest.
using RankNibbles = std::uint64_t;

constexpr RankNibbles kEveryRank = 0x1'1111'1111'1111;
constexpr int kNibbleBits = 4;
constexpr int kSpreadBits = 7;

constexpr auto kSpread = [] {
  std::array<RankNibbles, std::size_t{1} << kSpreadBits> spread{};
  for (std::size_t ranks = 0; ranks < spread.size(); ++ranks) {
    for (int rank = 0; rank < kSpreadBits; ++rank)
      spread[ranks] |= RankNibbles{ranks >> rank & 1} << kNibbleBits * rank;
  }
  return spread;
}();

// A 1 in the nibble of every rank of the set.
constexpr RankNibbles Spread(RankSet ranks) {
  constexpr RankSet kLow = (RankSet{1} << kSpreadBits) - 1;
  return kSpread[ranks & kLow] | kSpread[ranks >> kSpreadBits & kLow] << kNibbleBits * kSpreadBits;
}

// Places the chosen cards of a hand. Each rank that the hand takes is given its positions, in the order that breaks
// ties; then the cards fill them in the order they were given. All ranks are handled at once, one nibble each, so that
// no branch depends on the cards.
class Layout {
 public:
  // `count` cards of each rank in `ranks`, highest rank first unless `ascending`, after the cards added before.
  void Add(RankSet ranks, int count, bool ascending = false) {
    const RankNibbles wanted = Spread(ranks) * static_cast<unsigned>(count);
    // In the nibble of each rank, the cards of this part of that rank and below it.
    const RankNibbles upTo = wanted * kEveryRank;
    const auto added = static_cast<unsigned>(upTo >> kNibbleBits * (kRankCount - 1) & 0xF);
    const RankNibbles firsts = ascending ? _size * kEveryRank + upTo - wanted : (_size + added) * kEveryRank - upTo;
    _next |= firsts & Spread(ranks) * 0xF;
    _left |= wanted;
    _size += added;
  }

  // Of up to HandCards::kCapacity cards, or valid identifiers.
  template <typename CardOrId>
  void Fill(std::span<const CardOrId> cards, int onlySuit, HandCards& chosen) const {
    // Each card finds its place from the count of its rank before it, so that no card waits for the one before it to
    // be placed. The tests are combined bit by bit, and the place by arithmetic, as a branch on them would be
    // mispredicted for about every third card. The cards that do not play go to the last place, past the hand: a hand
    // of every place leaves no card over.
    constexpr std::size_t kSpare = HandCards::kCapacity - 1;
    chosen.resize(HandCards::kCapacity);
    const bool anySuit = onlySuit == RankSets::kNoSuit;
    RankNibbles before = 0;
    for (const CardOrId& each : cards) {
      const Card& card = AsCard(each);
      const int shift = kNibbleBits * card.rank;
      const bool counts = anySuit | (card.suit == onlySuit);
      const auto earlier = static_cast<unsigned>(before >> shift & 0xF);
      before += RankNibbles{counts} << shift;
      const auto position = static_cast<std::size_t>((_next >> shift & 0xF) + earlier);
      const bool takes = counts & (earlier < (_left >> shift & 0xF)) & (position < HandCards::kCapacity);
      chosen[kSpare + (position - kSpare) * std::size_t{takes}] = card;
    }
    chosen.resize(_size);
  }

 private:
  RankNibbles _next = 0;  // The position of the first card of each rank.
  RankNibbles _left = 0;  // How many cards of each rank the hand takes.
  unsigned _size = 0;
};

// The suit that five or more of `cards` share, of a hand that has one.
template <typename CardOrId>
int FlushSuitOf(std::span<const CardOrId> cards) {
  std::array<int, kSuitCount> counts{};
  for (const CardOrId& card : cards) ++counts[AsCard(card).suit & (kSuitCount - 1)];
  return static_cast<int>(std::ranges::find_if(counts, [](int count) { return count >= 5; }) - counts.begin());
}

template <typename CardOrId>
void ChooseCards(std::span<const CardOrId> cards, Strength strength, HandCards& chosen) {
  const int code = CodeOfStrength(strength);
  RankSet major = MajorRanksOf(strength);
  RankSet present = 0;
  for (const CardOrId& card : cards) present |= RankBit(AsCard(card).rank);
  RankSet kickers = code == kHighCard ? present : KickersOf(strength);
  bool ascending = false;
  // A run is kept as its top rank. It is laid out from the top down, but a Royal Flush from the Ten up, and the
  // Ace-low run with the Ace first and then from the Two up.
  if (const bool isRun = code == kRoyalFlush || code == kStraightFlush || code == kStraight; isRun) {
    const bool isAceLow = major == RankBit(Card::kFive);
    kickers = isAceLow ? RankBit(Card::kFive + 1) - 1 : (major << 1) - (major >> 4);
    ascending = isAceLow || code == kRoyalFlush;
    major = isAceLow ? RankBit(Card::kAce) : 0;
  }
  Layout layout;
  layout.Add(major, kMajorCards[code]);
  layout.Add(kickers, kKickerCards[code], ascending);
  const bool isSuited = code == kRoyalFlush || code == kStraightFlush || code == kFlush;
  layout.Fill(cards, isSuited ? FlushSuitOf(cards) : RankSets::kNoSuit, chosen);
}

template <typename CardOrId>
Hand HandOf(std::span<const CardOrId> cards, Strength strength) {
  // Set one by one: a braced initialiser would clear the whole hand first.
  Hand hand;
  hand.setType = CodeOfStrength(strength);
  ChooseCards(cards, strength, hand.cards);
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
  // Each set is keyed by its strength and then by its place in the order of the rules, reversed, so that the greatest
  // key is the earliest of the best, and a shuffled deck sets no branch guessing which set is better.
  constexpr int kIndexBits = 6;
  constexpr std::uint64_t kPlaces = (std::uint64_t{1} << 5 * kIndexBits) - 1;
  const auto key = [](Strength strength, std::size_t i, std::size_t j, std::size_t k, std::size_t l, std::size_t m) {
    const std::uint64_t place = (((i << kIndexBits | j) << kIndexBits | k) << kIndexBits | l) << kIndexBits | m;
    return std::uint64_t{strength} << 5 * kIndexBits | (kPlaces - place);
  };
  std::uint64_t best = 0;
  const bool pairsAlone = board.size() < 3;
  constexpr Strength kClassOnly = ~((Strength{1} << StrengthLayout::kClassShift) - 1);
  // Five cards of one suit are ranked by their ranks alone, and the rest by the sum of their cards.
  using CardSums::Of;
  const StrengthTables& tables = StrengthTables::Get();
  const auto strengthOf = [&tables](CardSums::Sum sum, RankSet ranks) {
    return (sum & CardSums::kFiveOfASuit) == 0 ? tables.OfRanks(sum) : tables.OfSuited(ranks);
  };
  // The board's sets of three, in the order of the rules, each with its sum, its ranks and its place; a board holds
  // five cards at most.
  struct Three {
    CardSums::Sum sum;
    RankSet ranks;
    std::uint64_t place;
  };
  std::array<Three, 10> threes;
  std::size_t threeCount = 0;
  const Cards shown = board.first(std::min(board.size(), kBoardSize));
  for (std::size_t k = 0; k < shown.size(); ++k) {
    for (std::size_t l = k + 1; l < shown.size(); ++l) {
      for (std::size_t m = l + 1; m < shown.size(); ++m) {
        threes[threeCount++] = {Of(shown[k]) + Of(shown[l]) + Of(shown[m]),
                                RankBit(shown[k].rank) | RankBit(shown[l].rank) | RankBit(shown[m].rank),
                                (k << kIndexBits | l) << kIndexBits | m};
      }
    }
  }
  for (std::size_t i = 0; i < hole.size(); ++i) {
    for (std::size_t j = i + 1; j < hole.size(); ++j) {
      if (pairsAlone) {
        best = std::max(best, key(StrengthOf(CardBit(hole[i]) | CardBit(hole[j])) & kClassOnly, i, j, 0, 0, 0));
      }
      const CardSums::Sum pair = CardSums::kSumStart + Of(hole[i]) + Of(hole[j]);
      const RankSet pairRanks = RankBit(hole[i].rank) | RankBit(hole[j].rank);
      const std::uint64_t placesLeft = kPlaces - ((i << kIndexBits | j) << 3 * kIndexBits);
      for (const Three& three : std::span(threes).first(threeCount)) {
        const Strength strength = strengthOf(pair + three.sum, pairRanks | three.ranks);
        best = std::max(best, std::uint64_t{strength} << 5 * kIndexBits | (placesLeft - three.place));
      }
    }
  }
  if (hole.size() < 2) return {};

  std::array<std::size_t, 5> at;
  for (std::uint64_t place = kPlaces - (best & kPlaces); std::size_t & index : std::views::reverse(at)) {
    index = place & ((1U << kIndexBits) - 1);
    place >>= kIndexBits;
  }
  if (pairsAlone) return {static_cast<Strength>(best >> 5 * kIndexBits), {hole[at[0]], hole[at[1]]}, 2};
  return {static_cast<Strength>(best >> 5 * kIndexBits),
          {hole[at[0]], hole[at[1]], board[at[2]], board[at[3]], board[at[4]]},
          5};
}

}  // namespace

Hand CalculateHand(Cards cards) {
  return HandOf<Card>(cards, cards.size() == 7 ? SevenCardStrength(cards.first<7>()) : StrengthOf(RankSets(cards)));
}

HandCards CardsOf(std::span<const int> cardIds, std::span<const int> moreIds) {
  HandCards cards;
  cards.resize(cardIds.size() + moreIds.size());
  Card* next = cards.begin();
  const auto add = [&next, end = cards.end()](std::span<const int> ids) {
    for (auto id = ids.begin(); id != ids.end() && next != end; ++id) {
      const Card* card = FindCard(*id);
      *next++ = card != nullptr ? *card : Card::FromId(*id);
    }
  };
  add(cardIds);
  add(moreIds);
  return cards;
}

void CalculateOtherHand(std::span<const int> holeCardIds, std::span<const int> boardIds, Hand& hand) {
  if (std::array<int, 7> ids; AreSeven(holeCardIds, boardIds, ids)) {
    const std::span<const int, 7> seven(ids);
    if (AreInTheDeck(seven)) {
      hand = HandOf<int>(seven, SevenCardStrength(seven));
      return;
    }
  }
  hand = CalculateHand(CardsOf(holeCardIds, boardIds));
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
  // A pair alone was compared by its code only.
  if (cards.size() < kHandSize) return CalculateHand(cards);
  return HandOf<Card>(cards, best.strength);
}

int GetBestPossibleHandSoFar(Cards holeCards, Cards openCards) {
  const OmahaBest best = FindOmahaBest(holeCards, openCards);
  return best.size == 0 ? kHighCard : CodeOfStrength(best.strength);
}

}  // namespace Poker::Core
