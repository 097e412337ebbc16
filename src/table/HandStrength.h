// The whole strength of the best hand in a set of cards as one number: greater is better, and equal is a tie. Every
// ranking of the table stands on it: the hand code and the chosen cards follow from it and the cards.
//
// From the top, a strength holds the hand class (9 less the hand code), the major ranks (those of the sets of equal
// cards, or the top of a run) and the kickers. The ranks are sets of ranks: two sets of as many ranks compare as
// integers exactly as their ranks do listed highest first, which is how the chosen cards break a tie.
#pragma once

#include <bit>
#include <cstdint>

#include "table/Hand.h"
#include "table/RankSets.h"

namespace Poker::Core {

using Strength = std::uint32_t;

namespace StrengthLayout {
inline constexpr int kMajorShift = kRankCount;
inline constexpr int kClassShift = 2 * kRankCount;
inline constexpr RankSet kRanks = (RankSet{1} << kRankCount) - 1;
}  // namespace StrengthLayout

constexpr Strength MakeStrength(int code, RankSet major, RankSet kickers) {
  using namespace StrengthLayout;
  return static_cast<Strength>(kHighCard - code) << kClassShift | major << kMajorShift | kickers;
}

constexpr int CodeOfStrength(Strength strength) {
  return kHighCard - static_cast<int>(strength >> StrengthLayout::kClassShift);
}
constexpr RankSet MajorRanksOf(Strength strength) {
  using namespace StrengthLayout;
  return strength >> kMajorShift & kRanks;
}
constexpr RankSet KickersOf(Strength strength) { return strength & StrengthLayout::kRanks; }

// The `count` highest of `ranks`. When there are fewer, all of them, or none at all when `allOrNone` is set: kickers
// count only when there are as many as the hand asks for.
constexpr RankSet HighestRanks(RankSet ranks, int count, bool allOrNone = false) {
  RankSet highest = 0;
  for (; count > 0; --count) {
    if (ranks == 0) return allOrNone ? 0 : highest;
    const RankSet top = std::bit_floor(ranks);
    highest |= top;
    ranks ^= top;
  }
  return highest;
}

constexpr RankSet Kickers(RankSet ranks, int count) { return HighestRanks(ranks, count, true); }

// The hand code alone: the first step of a strength, and all that most questions need. It avoids branches where the
// hands of a shuffled deck would make them unpredictable.
constexpr int CodeOf(const RankSets& sets) {
  if (sets.HasFlush()) {
    if (const int top = RunTop(sets.OfSuit(sets.FlushSuit())); top >= 0) {
      return top == Card::kAce ? kRoyalFlush : kStraightFlush;
    }
    if (sets.ranksWith4OrMoreCards != 0) return kFourOfAKind;
    return sets.ranksWith3OrMoreCards != 0 && HasSeveral(sets.ranksWith2OrMoreCards) ? kFullHouse : kFlush;
  }
  const RankSet pairs = sets.ranksWith2OrMoreCards;
  const bool hasThree = sets.ranksWith3OrMoreCards != 0;
  int code = kHighCard - static_cast<int>(pairs != 0) - static_cast<int>(HasSeveral(pairs));
  code = hasThree ? kThreeOfAKind : code;
  code = RunTop(sets.present) >= 0 ? kStraight : code;
  code = hasThree && HasSeveral(pairs) ? kFullHouse : code;
  return sets.ranksWith4OrMoreCards != 0 ? kFourOfAKind : code;
}

constexpr Strength StrengthOf(const RankSets& sets) {
  const RankSet present = sets.present;
  const RankSet pairs = sets.ranksWith2OrMoreCards;
  const RankSet three = std::bit_floor(sets.ranksWith3OrMoreCards);
  switch (const int code = CodeOf(sets); code) {
    case kRoyalFlush:
    case kStraightFlush:
      return MakeStrength(code, RankBit(RunTop(sets.OfSuit(sets.FlushSuit()))), 0);
    case kFourOfAKind: {
      const RankSet four = std::bit_floor(sets.ranksWith4OrMoreCards);
      return MakeStrength(code, four, HighestRanks(present ^ four, 1));
    }
    case kFullHouse:
      return MakeStrength(code, three, std::bit_floor(pairs ^ three));
    case kFlush:
      return MakeStrength(code, 0, HighestRanks(sets.OfSuit(sets.FlushSuit()), 5));
    case kStraight:
      return MakeStrength(code, RankBit(RunTop(present)), 0);
    case kThreeOfAKind:
      return MakeStrength(code, three, Kickers(present ^ three, 2));
    case kTwoPair: {
      const RankSet twoPairs = HighestRanks(pairs, 2);
      return MakeStrength(code, twoPairs, HighestRanks(present ^ twoPairs, 1));
    }
    case kPair:
      return MakeStrength(code, pairs, Kickers(present ^ pairs, 3));
    default:
      return MakeStrength(code, 0, HighestRanks(present, 5));
  }
}

// The same of exactly five distinct cards, without a branch that a shuffled deck would make unpredictable: all five
// cards play, so the kickers are simply the ranks that do not make the hand.
constexpr Strength FiveCardStrength(const RankSets& sets) {
  const RankSet present = sets.present;
  const RankSet pairs = sets.ranksWith2OrMoreCards;
  const RankSet threes = sets.ranksWith3OrMoreCards;
  const RankSet fours = sets.ranksWith4OrMoreCards;
  // Five cards of one suit are five ranks that one suit holds all of.
  const bool isFlush = pairs == 0 && (sets.OfSuit(Card::kSpade) == present || sets.OfSuit(Card::kDiamond) == present ||
                                      sets.OfSuit(Card::kClub) == present || sets.OfSuit(Card::kHeart) == present);
  const RankSet runTop = RunTopBit(present);
  int code = kHighCard - static_cast<int>(pairs != 0) - static_cast<int>(HasSeveral(pairs));
  code = threes != 0 ? (HasSeveral(pairs) ? kFullHouse : kThreeOfAKind) : code;
  code = fours != 0 ? kFourOfAKind : code;
  code = runTop != 0 ? kStraight : code;
  code = isFlush ? (runTop == 0 ? kFlush : runTop == RankBit(Card::kAce) ? kRoyalFlush : kStraightFlush) : code;
  const RankSet groups = fours != 0 ? fours : threes != 0 ? threes : pairs;
  return MakeStrength(code, runTop != 0 ? runTop : groups, runTop != 0 ? 0 : present ^ groups);
}

constexpr Strength StrengthOf(CardSet cards) { return StrengthOf(RankSets(cards)); }
constexpr int CodeOf(CardSet cards) { return CodeOf(RankSets(cards)); }

}  // namespace Poker::Core
