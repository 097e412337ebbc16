// Finds each of a set of keys, all known in advance, in a slot of its own, with two reads and no comparison: the key's
// bucket gives a shift, and the key with that shift gives its slot. The ranking tables are laid out by it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Poker::Core {

template <int kBucketBits, int kSlotBits>
class PerfectHash {
 public:
  using Key = std::uint64_t;
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

  // The slot of a key that was placed. Any other key finds some slot too.
  std::size_t SlotOf(Key key) const { return Slot(key, _shifts[Bucket(key)]); }

  // Gives each key, all different, a slot of its own, and returns the slots in the order of the keys. The buckets are
  // placed from the fullest down, each with the first shift that moves all its keys to free slots, so that the large
  // ones find room while there is most of it. The lists are kept short, as each page they touch costs.
  std::vector<std::uint32_t> Place(std::span<const Key> keys) {
    std::vector<std::uint32_t> firsts(kBuckets + 1);
    for (const Key key : keys) ++firsts[Bucket(key) + 1];
    std::vector<std::uint32_t> buckets(kBuckets);
    {
      // Counted by size, from the fullest down.
      constexpr std::size_t kMostKeys = 64;
      std::array<std::uint32_t, kMostKeys + 2> bySize{};
      for (std::size_t at = 0; at < kBuckets; ++at)
        ++bySize[kMostKeys - std::min<std::size_t>(firsts[at + 1], kMostKeys) + 1];
      for (std::size_t size = 1; size < bySize.size(); ++size) bySize[size] += bySize[size - 1];
      for (std::size_t at = 0; at < kBuckets; ++at)
        buckets[bySize[kMostKeys - std::min<std::size_t>(firsts[at + 1], kMostKeys)]++] =
            static_cast<std::uint32_t>(at);
    }
    for (std::size_t at = 1; at < firsts.size(); ++at) firsts[at] += firsts[at - 1];
    std::vector<std::uint32_t> inOrder(keys.size());
    {
      std::vector<std::uint32_t> next(firsts.begin(), firsts.end() - 1);
      for (std::size_t at = 0; at < keys.size(); ++at)
        inOrder[next[Bucket(keys[at])]++] = static_cast<std::uint32_t>(at);
    }

    std::vector<std::uint32_t> slotOf(keys.size());
    std::vector<bool> taken(kSlots);
    std::array<std::size_t, 64> slots{};
    for (const std::uint32_t at : buckets) {
      const std::span bucket(inOrder.data() + firsts[at], firsts[at + 1] - firsts[at]);
      if (bucket.empty()) break;
      if (bucket.size() > slots.size()) throw std::logic_error("a bucket of keys is too full");
      for (std::uint32_t shift = 0;; ++shift) {
        if (shift > 0xFFFF) throw std::logic_error("no shift places a bucket of keys");
        std::size_t placed = 0;
        for (; placed < bucket.size(); ++placed) {
          const std::size_t slot = Slot(keys[bucket[placed]], static_cast<std::uint16_t>(shift));
          if (taken[slot] || std::find(slots.begin(), slots.begin() + placed, slot) != slots.begin() + placed) break;
          slots[placed] = slot;
        }
        if (placed < bucket.size()) continue;
        _shifts[at] = static_cast<std::uint16_t>(shift);
        for (std::size_t i = 0; i < bucket.size(); ++i) {
          taken[slots[i]] = true;
          slotOf[bucket[i]] = static_cast<std::uint32_t>(slots[i]);
        }
        break;
      }
    }
    return slotOf;
  }

 private:
  static constexpr std::size_t kBuckets = std::size_t{1} << kBucketBits;
  static constexpr Key kBucketFactor = 0x9E37'79B9'7F4A'7C15;
  static constexpr Key kSlotFactor = 0xC2B2'AE3D'27D4'EB4F;

  static std::size_t Bucket(Key key) { return (key * kBucketFactor) >> (64 - kBucketBits); }
  static std::size_t Slot(Key key, std::uint16_t shift) { return ((key + shift) * kSlotFactor) >> (64 - kSlotBits); }

  std::array<std::uint16_t, kBuckets> _shifts{};
};

}  // namespace Poker::Core
