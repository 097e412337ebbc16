#include "table/HandRankingTables.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Poker::Core {
namespace {

struct Entry {
  CardSums::Sum ranks;
  Strength strength;
};

// Every multiset of ranks of five or seven cards, no rank more than four times, with the strength it has when no
// five cards share a suit. The cards of the set are dealt to the suits in turn, which leaves at most two of a suit.
class RankMultisets {
 public:
  // As many as there are multisets of five or seven ranks.
  static constexpr std::size_t kCount = 6'175 + 49'205;

  RankMultisets() {
    entries.reserve(kCount);
    Visit(0, 7, 0, 0, 0);
  }

  std::vector<Entry> entries;

 private:
  void Visit(int rank, int left, CardSums::Sum ranks, CardSet cards, int suit) {
    if (rank == kRankCount) {
      if (left == 0 || left == 2) entries.push_back({ranks, StrengthOf(cards)});
      return;
    }
    for (int count = 0; count <= std::min(left, kSuitCount); ++count) {
      Visit(rank + 1, left - count, ranks, cards, suit);
      ranks += CardSums::Sum{1} << CardSums::kRankFieldBits * rank;
      cards |= CardSet{1} << (suit * kLaneBits + rank);
      suit = (suit + 1) % kSuitCount;
    }
  }
};

}  // namespace

StrengthTables::StrengthTables() {
  // The rank sums in order of bucket, and the buckets by size, the fullest first: each bucket is given the first shift
  // that moves all its sums to free slots, and the large ones are placed while there is most room. A slot that holds
  // strength 0 is free. The lists are kept short, as each page they touch costs.
  const std::vector<Entry> entries = RankMultisets().entries;
  std::vector<std::uint16_t> firsts(_shifts.size() + 1);
  for (const Entry& entry : entries) ++firsts[Bucket(entry.ranks) + 1];
  std::vector<std::uint16_t> buckets(_shifts.size());
  {
    // Counted by size, from the fullest down.
    constexpr std::size_t kMostSums = 64;
    std::array<std::uint16_t, kMostSums + 2> bySize{};
    for (std::size_t at = 0; at < buckets.size(); ++at)
      ++bySize[kMostSums - std::min<std::size_t>(firsts[at + 1], kMostSums) + 1];
    for (std::size_t size = 1; size < bySize.size(); ++size)
      bySize[size] = static_cast<std::uint16_t>(bySize[size] + bySize[size - 1]);
    for (std::size_t at = 0; at < buckets.size(); ++at) {
      buckets[bySize[kMostSums - std::min<std::size_t>(firsts[at + 1], kMostSums)]++] = static_cast<std::uint16_t>(at);
    }
  }
  for (std::size_t at = 1; at < firsts.size(); ++at)
    firsts[at] = static_cast<std::uint16_t>(firsts[at] + firsts[at - 1]);
  std::vector<std::uint16_t> inOrder(entries.size());
  {
    std::vector<std::uint16_t> next(firsts.begin(), firsts.end() - 1);
    for (std::size_t at = 0; at < entries.size(); ++at)
      inOrder[next[Bucket(entries[at].ranks)]++] = static_cast<std::uint16_t>(at);
  }

  std::array<std::size_t, 64> slots{};
  for (const std::uint16_t at : buckets) {
    const std::span bucket(inOrder.data() + firsts[at], firsts[at + 1] - firsts[at]);
    if (bucket.empty()) break;
    if (bucket.size() > slots.size()) throw std::logic_error("a bucket of hands is too full");
    for (std::uint32_t shift = 0;; ++shift) {
      if (shift > 0xFFFF) throw std::logic_error("no shift places a bucket of hands");
      std::size_t placed = 0;
      for (; placed < bucket.size(); ++placed) {
        const std::size_t slot = Slot(entries[bucket[placed]].ranks, static_cast<std::uint16_t>(shift));
        if (_slots[slot] != 0 || std::find(slots.begin(), slots.begin() + placed, slot) != slots.begin() + placed)
          break;
        slots[placed] = slot;
      }
      if (placed < bucket.size()) continue;
      _shifts[at] = static_cast<std::uint16_t>(shift);
      for (std::size_t i = 0; i < bucket.size(); ++i) _slots[slots[i]] = entries[bucket[i]].strength;
      break;
    }
  }
  for (RankSet ranks = 0; ranks < _suited.size(); ++ranks) {
    if (std::popcount(ranks) >= 5) _suited[ranks] = StrengthOf(CardSet{ranks});
  }
}

RankSet RanksOfSuit(std::span<const Card> cards, int suit) {
  RankSet ranks = 0;
  for (const Card& card : cards) ranks |= card.suit == suit ? RankBit(card.rank) : 0;
  return ranks;
}

RankSet RanksOfSuit(std::span<const int> cardIds, int suit) {
  RankSet ranks = 0;
  for (const int id : cardIds) {
    const Card& card = CardTable::kAllCards[static_cast<std::size_t>(id)];
    ranks |= card.suit == suit ? RankBit(card.rank) : 0;
  }
  return ranks;
}

}  // namespace Poker::Core
