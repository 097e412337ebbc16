// The whole strength of the best hand in a set of cards as one number: greater is better, and equal is a tie. Every
// ranking of the table stands on it: the hand code and the chosen cards follow from it and the cards.
//
// From the top, a strength holds the hand class (9 less the hand code), the major ranks (those of the sets of equal
// cards, or the top of a run) and the kickers. The ranks are sets of ranks: two sets of as many ranks compare as
// integers exactly as their ranks do listed highest first, which is how the chosen cards break a tie.
#pragma once

#include <array>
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

// How each hand code lays out its cards, by code: cards of each major rank, cards of each kicker rank. A run is laid
// out from its ranks, a card of each.
inline constexpr std::array<int, kHighCard + 1> kMajorCards{1, 1, kSuitCount, 3, 0, 1, 3, 2, 2, 0};
inline constexpr std::array<int, kHighCard + 1> kKickerCards{1, 1, 1, 2, 1, 1, 1, 1, 1, 1};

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
// count only when there are as many as the hand asks for. Up to seven cards leave at most two ranks over, which are
// dropped without a branch.
constexpr RankSet HighestRanks(RankSet ranks, int count, bool allOrNone = false) {
  int over = CountOf(ranks) - count;
  for (; over > 2; --over) ranks &= ranks - 1;
  const RankSet lessOne = ranks & (ranks - 1);
  const RankSet lessTwo = lessOne & (lessOne - 1);
  const RankSet highest = over == 2 ? lessTwo : over == 1 ? lessOne : ranks;
  return over < 0 && allOrNone ? 0 : highest;
}

// The code of cards with no flush, from whether they hold four of a kind, three or more of a rank, a run, two or more
// of more than one rank, and two or more of any. Every way of finding a code ends here. It avoids branches where the
// hands of a shuffled deck would make them unpredictable.
constexpr int CodeWithoutFlush(bool four, bool three, bool run, bool severalPairs, bool pair) {
  int code = kHighCard - static_cast<int>(pair) - static_cast<int>(severalPairs);
  code = three ? kThreeOfAKind : code;
  code = run ? kStraight : code;
  code = three && severalPairs ? kFullHouse : code;
  return four ? kFourOfAKind : code;
}

// The hand code alone: the first step of a strength, and all that most questions need.
constexpr int CodeOf(const RankSets& sets) {
  if (sets.HasFlush()) {
    if (const int top = RunTop(sets.OfSuit(sets.FlushSuit())); top >= 0) {
      return top == Card::kAce ? kRoyalFlush : kStraightFlush;
    }
    if (sets.ranksWith4OrMoreCards != 0) return kFourOfAKind;
    return sets.ranksWith3OrMoreCards != 0 && HasSeveral(sets.ranksWith2OrMoreCards) ? kFullHouse : kFlush;
  }
  const RankSet pairs = sets.ranksWith2OrMoreCards;
  return CodeWithoutFlush(sets.ranksWith4OrMoreCards != 0, sets.ranksWith3OrMoreCards != 0, RunTop(sets.present) >= 0,
                          HasSeveral(pairs), pairs != 0);
}

constexpr Strength StrengthOf(const RankSets& sets) {
  const int code = CodeOf(sets);
  const RankSet present = sets.present;
  if (code <= kFlush && code != kFourOfAKind && code != kFullHouse) {
    const RankSet suited = sets.OfSuit(sets.FlushSuit());
    return code == kFlush ? MakeStrength(code, 0, HighestRanks(suited, 5)) : MakeStrength(code, RunTopBit(suited), 0);
  }
  // The rest by table rather than by branch, from Four of a Kind down, the Flush left out: the major ranks, the ranks
  // that the kickers are the highest of, and how many kickers there are.
  const RankSet pairs = sets.ranksWith2OrMoreCards;
  const RankSet four = std::bit_floor(sets.ranksWith4OrMoreCards);
  const RankSet three = std::bit_floor(sets.ranksWith3OrMoreCards);
  const RankSet twoPairs = HighestRanks(pairs, 2);
  const std::array<RankSet, 7> majors{four, three, RunTopBit(present), three, twoPairs, pairs, 0};
  const std::array<RankSet, 7> kickersFrom{present ^ four,     pairs ^ three,   0,      present ^ three,
                                           present ^ twoPairs, present ^ pairs, present};
  constexpr std::array kKickerCount{1, 1, 0, 2, 1, 3, 5};
  const int at = code - kFourOfAKind - static_cast<int>(code > kFlush);
  const bool allOrNone = code == kThreeOfAKind || code == kPair;
  return MakeStrength(code, majors[at], HighestRanks(kickersFrom[at], kKickerCount[at], allOrNone));
}

constexpr Strength StrengthOf(CardSet cards) { return StrengthOf(RankSets(cards)); }
constexpr int CodeOf(CardSet cards) { return CodeOf(RankSets(cards)); }

}  // namespace Poker::Core
