#include "table/SevenCardHand.h"

#include <stdexcept>
#include <vector>

#include "table/HandRankingTables.h"
#include "table/HandStrength.h"
#include "table/RankSets.h"

namespace Poker::Core {
namespace {

using namespace SeatKeys;

// Of a word that has one. std::countr_zero would test for zero first.
unsigned LowestBit(Keys keys) { return static_cast<unsigned>(__builtin_ctzll(keys)); }
constexpr Keys LessLowest(Keys keys) { return keys & (keys - 1); }

// The Ace counts below the Two too, in a nibble past the Two's. A run's first key is its top card's.
constexpr Keys RunsOf(Keys present) {
  const Keys ladder = present | (present & 1) << kKeyCount;
  const Keys twos = ladder & ladder >> kNibbleBits;
  return twos & twos >> 2 * kNibbleBits & ladder >> 4 * kNibbleBits;
}

// The counts of a multiset's ranks, three bits to a rank as a sum of cards holds them, as the keys hold them.
Keys RankCountsOf(CardSums::Sum ranks) {
  Keys counts = 0;
  for (int rank = 0; rank < kRankCount; ++rank)
    counts += (ranks >> CardSums::kRankFieldBits * rank & 0b111) << FirstKeyOf(rank);
  return counts;
}

// The layout of seven cards with no flush, from their strength: the ranks in the order the hand takes them, as often
// as it takes them. Each rank's cards are taken from its first key on.
SeatLayouts::Layout LayoutOf(Strength strength) {
  const int code = CodeOfStrength(strength);
  const RankSet major = MajorRanksOf(strength);
  std::array<int, 5> ranks{};
  std::size_t size = 0;
  const auto add = [&ranks, &size](RankSet set, int count) {
    for (int rank = Card::kAce; rank >= 0; --rank) {
      for (int each = 0; each < count && (set >> rank & 1) != 0; ++each) {
        if (size == ranks.size()) throw std::logic_error("a hand takes more than five cards");
        ranks[size++] = rank;
      }
    }
  };
  const bool aceIsLow = code == kStraight && major == RankBit(Card::kFive);
  if (aceIsLow) {
    add(RankBit(Card::kAce), 1);
    for (int rank = Card::kTwo; rank <= Card::kFive; ++rank) add(RankBit(rank), 1);
  } else if (code == kStraight) {
    add(major * 0b11111 >> 4, 1);
  } else {
    add(major, kMajorCards[static_cast<std::size_t>(code)]);
    add(KickersOf(strength), kKickerCards[static_cast<std::size_t>(code)]);
  }
  if (size != ranks.size() || code < kFourOfAKind || code == kFlush)
    throw std::logic_error("a hand of seven ranks is laid out otherwise");

  std::array<unsigned, kRankCount> taken{};
  const auto keyOf = [&taken](int rank) { return FirstKeyOf(rank) + taken[static_cast<std::size_t>(rank)]++; };
  SeatLayouts::Layout layout = static_cast<SeatLayouts::Layout>(aceIsLow ? SeatLayouts::kAceLowRun : code)
                                   << SeatLayouts::kCodeShift |
                               keyOf(ranks[0]) / kNibbleBits;
  for (std::size_t at = 1; at < ranks.size(); ++at)
    layout |= keyOf(ranks[at]) << (SeatLayouts::kFirstBits + SeatLayouts::kKeyBits * (at - 1));
  return layout;
}

}  // namespace

SeatLayouts::SeatLayouts() {
  constexpr std::size_t kMultisets = 49'205;
  std::vector<Keys> keys;
  std::vector<Layout> layouts;
  keys.reserve(kMultisets);
  layouts.reserve(kMultisets);
  for (const RankMultiset& seven : RankMultisets()) {
    if (seven.cardCount != 7) continue;
    keys.push_back(RankCountsOf(seven.ranks));
    layouts.push_back(LayoutOf(seven.strength));
  }
  if (keys.size() != kMultisets) throw std::logic_error("the multisets of seven ranks are miscounted");
  const std::vector<std::uint32_t> slots = _hash.Place(keys);
  for (std::size_t at = 0; at < keys.size(); ++at) _layouts[slots[at]] = layouts[at];
}

// Five cards or more of `suit` with no run among them: the five highest. One to a rank, so the first key of each rank
// is its card's. A run of the suit is left to the general way.
bool LayOutFlush(std::span<const int, 2> holeCardIds, std::span<const int, kBoardSize> boardIds, int suit, Hand& hand) {
  if (!AreInTheDeck(holeCardIds) || !AreInTheDeck(boardIds)) return false;
  Keys keys = 0;
  for (const std::span<const int> ids : {std::span<const int>(holeCardIds), std::span<const int>(boardIds)}) {
    for (const int id : ids) keys |= Keys{Card::FromId(id).suit == suit} << kFirstKey[static_cast<std::size_t>(id)];
  }
  if (RunsOf(keys) != 0) return false;
  hand.setType = kFlush;
  hand.aceIsLow = false;
  hand.cards.resize(5);
  for (Card& card : hand.cards) {
    card = Card::FromId(suit * kRankCount + Card::kAce - static_cast<int>(LowestBit(keys)) / kNibbleBits);
    keys = LessLowest(keys);
  }
  return true;
}

}  // namespace Poker::Core
