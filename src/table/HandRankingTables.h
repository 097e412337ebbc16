// The strength of seven or five cards by table: each card adds its own number, and the sum finds the strength in one
// or two look-ups. Only the rare flush asks which cards share the suit.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "table/HandStrength.h"

namespace Poker::Core {

// What a card adds to the sum of a set of cards: how many cards of its rank there are, three bits for each rank, and
// how many of its suit, a nibble for each suit. A sum that starts from kSumStart has bit 3 of a suit's nibble set
// exactly when five or more cards are of that suit.
namespace CardSums {
using Sum = std::uint64_t;

inline constexpr int kRankFieldBits = 3;
inline constexpr int kSuitShift = 48;
inline constexpr Sum kRanks = (Sum{1} << kRankFieldBits * kRankCount) - 1;
inline constexpr Sum kSumStart = Sum{0x3333} << kSuitShift;
inline constexpr Sum kFiveOfASuit = Sum{0x8888} << kSuitShift;

// 64 entries, so that any identifier masked to six bits finds one; those past the deck add nothing.
inline constexpr auto kOfCard = [] {
  std::array<Sum, 64> sums{};
  for (int id = 0; id < kDeckSize; ++id) {
    const Card card = Card::FromId(id);
    sums[id] = Sum{1} << kRankFieldBits * card.rank | Sum{1} << (kSuitShift + 4 * card.suit);
  }
  return sums;
}();

constexpr Sum Of(const Card& card) { return kOfCard[static_cast<unsigned>(card.id) & 63]; }

// The suit of five or more cards in a sum that has one.
constexpr int FlushSuit(Sum sum) { return (std::countr_zero(sum & kFiveOfASuit) - kSuitShift) >> 2; }
}  // namespace CardSums

class StrengthTables {
 public:
  // Built once, at the first use.
  static const StrengthTables& Get() {
    static const StrengthTables tables;
    return tables;
  }

  // The strength of five or seven cards with no five of one suit, from the rank counts of their sum.
  Strength OfRanks(CardSums::Sum sum) const {
    const CardSums::Sum ranks = sum & CardSums::kRanks;
    return _strengths[_slots[Slot(ranks, _shifts[Bucket(ranks)])]];
  }
  // The strength of the best flush, or run of one suit, in the ranks of that suit.
  Strength OfSuited(RankSet suited) const { return _strengths[_suited[suited & (_suited.size() - 1)]]; }

 private:
  static constexpr int kBucketBits = 15;
  static constexpr int kSlotBits = 16;
  static constexpr CardSums::Sum kBucketFactor = 0x9E37'79B9'7F4A'7C15;
  static constexpr CardSums::Sum kSlotFactor = 0xC2B2'AE3D'27D4'EB4F;

  static std::size_t Bucket(CardSums::Sum ranks) { return (ranks * kBucketFactor) >> (64 - kBucketBits); }
  static std::size_t Slot(CardSums::Sum ranks, std::uint16_t shift) {
    return ((ranks + shift) * kSlotFactor) >> (64 - kSlotBits);
  }

  // As many as there are hands of five cards that do not tie.
  static constexpr std::size_t kStrengthCount = 7'462;

  StrengthTables();
  // The place of a strength in _strengths, which it is given at its first use.
  std::uint16_t Place(Strength strength, std::vector<std::uint16_t>& places);

  // The tables hold places in the list of strengths, not the strengths themselves, which keeps them small enough to
  // stay in the cache. Place 0 holds no hand.
  std::array<std::uint16_t, std::size_t{1} << kBucketBits> _shifts{};
  std::array<std::uint16_t, std::size_t{1} << kSlotBits> _slots{};
  std::array<std::uint16_t, std::size_t{1} << kRankCount> _suited{};
  std::array<Strength, kStrengthCount + 1> _strengths{};
  std::size_t _strengthCount = 0;
};

// The strength of seven cards, as StrengthOf gives it.
inline Strength SevenCardStrength(std::span<const Card, 7> cards) {
  using namespace CardSums;
  const Sum sum = kSumStart + ((Of(cards[0]) + Of(cards[1])) + (Of(cards[2]) + Of(cards[3]))) +
                  (Of(cards[4]) + Of(cards[5]) + Of(cards[6]));
  const StrengthTables& tables = StrengthTables::Get();
  if ((sum & kFiveOfASuit) == 0) [[likely]]
    return tables.OfRanks(sum);
  // Seven cards with five of a suit leave too few for four of a kind or a full house: the suit alone decides.
  const int suit = FlushSuit(sum);
  RankSet suited = 0;
  for (const Card& card : cards) suited |= card.suit == suit ? RankBit(card.rank) : 0;
  return tables.OfSuited(suited);
}

}  // namespace Poker::Core
