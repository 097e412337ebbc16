// The strength of seven or five cards by table: each card adds its own number, and the sum finds the strength in one
// or two look-ups. Only the rare flush asks which cards share the suit.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "table/HandStrength.h"
#include "table/PerfectHash.h"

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

// An entry for each value of an identifier's lowest byte, so that any identifier finds one without a test or a mask;
// those past the deck add nothing. The byte is read on its own, which costs no more than the whole identifier.
inline constexpr auto kOfCard = [] {
  std::array<Sum, 256> sums{};
  for (int id = 0; id < kDeckSize; ++id) {
    const Card card = Card::FromId(id);
    sums[id] = Sum{1} << kRankFieldBits * card.rank | Sum{1} << (kSuitShift + 4 * card.suit);
  }
  return sums;
}();

constexpr Sum Of(int cardId) { return kOfCard[static_cast<std::uint8_t>(cardId)]; }
constexpr Sum Of(const Card& card) { return Of(card.id); }

// The suit of five or more cards in a sum that has one.
constexpr int FlushSuit(Sum sum) { return (std::countr_zero(sum & kFiveOfASuit) - kSuitShift) >> 2; }

// The lowest bit of the field of each rank.
inline constexpr Sum kLowBits = [] {
  Sum bits = 0;
  for (int rank = 0; rank < kRankCount; ++rank) bits |= Sum{1} << kRankFieldBits * rank;
  return bits;
}();

// The code of seven cards with no five of a suit, from their rank counts alone. A count is at most four, so its three
// bits tell at once whether a rank holds one or more cards, two or more, three or more, or four; no table is read.
constexpr int CodeOfRankCounts(Sum sum) {
  const Sum counts = sum & kRanks;
  const Sum low = counts & kLowBits;
  const Sum middle = counts >> 1 & kLowBits;
  const Sum four = counts >> 2 & kLowBits;
  const Sum present = low | middle | four;
  const Sum pairs = middle | four;
  const Sum threes = (low & middle) | four;
  // As StraightTops does it, with three bits to a rank: two ranks in a row, two such pairs, and a fifth.
  const Sum ladder = present << kRankFieldBits | present >> kRankFieldBits * Card::kAce;
  const Sum twos = ladder & ladder << kRankFieldBits;
  const bool isRun = (twos & twos << 2 * kRankFieldBits & ladder << 4 * kRankFieldBits) != 0;
  return CodeWithoutFlush(four != 0, threes != 0, isRun, (pairs & (pairs - 1)) != 0, pairs != 0);
}
}  // namespace CardSums

// A multiset of the ranks of five or seven cards, no rank more than four times, with the strength it has when no five
// cards share a suit.
struct RankMultiset {
  CardSums::Sum ranks;  // Its counts, as a sum of cards holds them.
  Strength strength;
  int cardCount;
};
// Every one of them. Their cards are dealt to the suits in turn, which leaves at most two of a suit.
std::vector<RankMultiset> RankMultisets();

class StrengthTables {
 public:
  // Built once, at the first use.
  static const StrengthTables& Get() {
    static const StrengthTables tables;
    return tables;
  }

  // The strength of five or seven cards with no five of one suit, from the rank counts of their sum.
  Strength OfRanks(CardSums::Sum sum) const { return _slots[_hash.SlotOf(sum & CardSums::kRanks)]; }
  // The strength of the best flush, or run of one suit, in the ranks of that suit.
  Strength OfSuited(RankSet suited) const { return _suited[suited & (_suited.size() - 1)]; }

 private:
  StrengthTables();

  // The slots hold the strengths themselves, so that a look-up waits on two reads, not three.
  using Hash = PerfectHash<15, 16>;
  Hash _hash;
  std::array<Strength, Hash::kSlots> _slots{};
  std::array<Strength, std::size_t{1} << kRankCount> _suited{};
};

// Out of line, as it is seldom asked. Identifiers are 0..51.
RankSet RanksOfSuit(std::span<const Card> cards, int suit);
RankSet RanksOfSuit(std::span<const int> cardIds, int suit);

// Seven cards, or seven valid identifiers, as one sum.
template <typename CardOrId>
[[gnu::always_inline]] inline CardSums::Sum SevenCardSum(std::span<const CardOrId, 7> cards) {
  using CardSums::Of;
  return CardSums::kSumStart + ((Of(cards[0]) + Of(cards[1])) + (Of(cards[2]) + Of(cards[3]))) +
         (Of(cards[4]) + Of(cards[5]) + Of(cards[6]));
}

// The strength of seven cards, as StrengthOf gives it.
template <typename CardOrId>
Strength SevenCardStrength(std::span<const CardOrId, 7> cards) {
  using namespace CardSums;
  const Sum sum = SevenCardSum(cards);
  const StrengthTables& tables = StrengthTables::Get();
  // Seven cards with five of a suit leave too few for four of a kind or a full house: the suit alone decides.
  if ((sum & kFiveOfASuit) != 0) [[unlikely]]
    return tables.OfSuited(RanksOfSuit(std::span<const CardOrId>(cards), FlushSuit(sum)));
  return tables.OfRanks(sum);
}

// The code of seven cards of which five share a suit. Out of line, as it is seldom asked.
template <typename CardOrId>
[[gnu::noinline]] int SevenCardFlushCode(std::span<const CardOrId, 7> cards, CardSums::Sum sum) {
  return CodeOfStrength(
      StrengthTables::Get().OfSuited(RanksOfSuit(std::span<const CardOrId>(cards), CardSums::FlushSuit(sum))));
}

template <typename CardOrId>
[[gnu::always_inline]] inline int SevenCardCode(std::span<const CardOrId, 7> cards) {
  const CardSums::Sum sum = SevenCardSum(cards);
  if ((sum & CardSums::kFiveOfASuit) != 0) [[unlikely]]
    return SevenCardFlushCode(cards, sum);
  return CardSums::CodeOfRankCounts(sum);
}

// The same of two hole cards and a board of five, valid identifiers, where they lie: the seven are put side by side
// only for a flush.
[[gnu::noinline]] int SevenCardFlushCode(std::span<const int, 2> hole, std::span<const int, 5> board,
                                         CardSums::Sum sum);
[[gnu::always_inline]] inline int SevenCardCode(std::span<const int, 2> hole, std::span<const int, 5> board) {
  using CardSums::Of;
  const CardSums::Sum sum = CardSums::kSumStart + ((Of(hole[0]) + Of(hole[1])) + (Of(board[0]) + Of(board[1]))) +
                            (Of(board[2]) + Of(board[3]) + Of(board[4]));
  if ((sum & CardSums::kFiveOfASuit) != 0) [[unlikely]]
    return SevenCardFlushCode(hole, board, sum);
  return CardSums::CodeOfRankCounts(sum);
}

}  // namespace Poker::Core
