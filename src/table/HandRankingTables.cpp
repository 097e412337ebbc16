#include "table/HandRankingTables.h"

#include <algorithm>
#include <functional>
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
std::vector<Entry> RankMultisets() {
  std::vector<Entry> entries;
  std::array<int, kRankCount> counts{};
  const std::function<void(int, int)> visit = [&](int rank, int left) {
    if (rank == kRankCount) {
      if (left != 0 && left != 2) return;
      CardSums::Sum ranks = 0;
      CardSet cards = 0;
      int suit = 0;
      for (int r = 0; r < kRankCount; ++r) {
        ranks += CardSums::Sum(counts[r]) << CardSums::kRankFieldBits * r;
        for (int copy = 0; copy < counts[r]; ++copy, suit = (suit + 1) % kSuitCount) {
          cards |= CardSet{1} << (suit * kLaneBits + r);
        }
      }
      entries.push_back({ranks, StrengthOf(cards)});
      return;
    }
    for (int count = 0; count <= std::min(left, kSuitCount); ++count) {
      counts[rank] = count;
      visit(rank + 1, left - count);
    }
    counts[rank] = 0;
  };
  visit(0, 7);
  return entries;
}

}  // namespace

StrengthTables::StrengthTables() {
  // Each bucket of rank sums is given the first shift that moves all its sums to free slots, the fullest buckets first
  // while there is most room.
  std::vector<std::vector<Entry>> buckets(_shifts.size());
  for (const Entry& entry : RankMultisets()) buckets[Bucket(entry.ranks)].push_back(entry);
  std::vector<std::size_t> order(buckets.size());
  for (std::size_t at = 0; at < order.size(); ++at) order[at] = at;
  std::ranges::stable_sort(order, std::greater{}, [&](std::size_t at) { return buckets[at].size(); });

  std::vector<bool> taken(_strengths.size());
  std::vector<std::size_t> slots;
  for (const std::size_t at : order) {
    const std::vector<Entry>& bucket = buckets[at];
    if (bucket.empty()) break;
    for (std::uint32_t shift = 0;; ++shift) {
      if (shift > 0xFFFF) throw std::logic_error("no shift places a bucket of hands");
      slots.clear();
      for (const Entry& entry : bucket) {
        const std::size_t slot = Slot(entry.ranks, static_cast<std::uint16_t>(shift));
        if (taken[slot] || std::ranges::find(slots, slot) != slots.end()) break;
        slots.push_back(slot);
      }
      if (slots.size() < bucket.size()) continue;
      _shifts[at] = static_cast<std::uint16_t>(shift);
      for (std::size_t i = 0; i < slots.size(); ++i) {
        taken[slots[i]] = true;
        _strengths[slots[i]] = bucket[i].strength;
      }
      break;
    }
  }
  for (RankSet ranks = 0; ranks < _suited.size(); ++ranks) {
    if (std::popcount(ranks) >= 5) _suited[ranks] = StrengthOf(CardSet{ranks});
  }
}

}  // namespace Poker::Core
