// A set of cards seen as sets of ranks, one bit per rank with the Two lowest. Every question that decides a hand's
// code then takes a few bit operations.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "table/Card.h"

namespace Poker::Core {

using RankSet = unsigned;

constexpr RankSet RankBit(int rank) { return RankSet{1} << rank; }
// Of a set that is not empty.
constexpr int HighestRank(RankSet ranks) { return static_cast<int>(std::bit_width(ranks)) - 1; }
constexpr bool HasSeveral(RankSet ranks) { return (ranks & (ranks - 1)) != 0; }

// The top rank of every run of five in `ranks`. The Ace also counts below the Two.
constexpr RankSet StraightTops(RankSet ranks) {
  const RankSet ladder = ranks << 1 | ranks >> Card::kAce;
  return (ladder & ladder << 1 & ladder << 2 & ladder << 3 & ladder << 4) >> 1;
}

// Cards as one bit each: a lane of 16 bits for each suit, the Two lowest in it.
using CardSet = std::uint64_t;

constexpr int kLaneBits = 16;

constexpr CardSet CardBit(const Card& card) { return CardSet{1} << (card.suit * kLaneBits + card.rank); }

constexpr CardSet CardSetOf(std::span<const Card> cards) {
  // Seven cards, a Hold'em seat's, are the most common set by far. Without the loop the bits are found side by side.
  if (cards.size() == 7) {
    return (CardBit(cards[0]) | CardBit(cards[1])) | (CardBit(cards[2]) | CardBit(cards[3])) |
           (CardBit(cards[4]) | CardBit(cards[5]) | CardBit(cards[6]));
  }
  CardSet set = 0;
  for (const Card& card : cards) set |= CardBit(card);
  return set;
}

// What a set of ranks holds, for each of the 8192: bits 0 to 3 the top of its highest run of five plus one (0 for
// none), bit 4 whether it holds five or more ranks, bits 8 to 11 how many it holds.
namespace RankFacts {
inline constexpr std::uint16_t kRunTop = 0x0F;
inline constexpr std::uint16_t kFiveOrMore = 0x10;
inline constexpr int kCountShift = 8;

inline constexpr auto kTable = [] {
  std::array<std::uint16_t, std::size_t{1} << kRankCount> table{};
  for (RankSet ranks = 0; ranks < table.size(); ++ranks) {
    const RankSet tops = StraightTops(ranks);
    const int count = std::popcount(ranks);
    table[ranks] = static_cast<std::uint16_t>((tops == 0 ? 0 : std::bit_width(tops)) | (count >= 5 ? kFiveOrMore : 0) |
                                              count << kCountShift);
  }
  return table;
}();
}  // namespace RankFacts

constexpr std::uint16_t FactsOf(RankSet ranks) { return RankFacts::kTable[ranks & (RankFacts::kTable.size() - 1)]; }
constexpr int CountOf(RankSet ranks) { return FactsOf(ranks) >> RankFacts::kCountShift; }
// The top rank of the highest run of five as a set; empty when there is none.
constexpr RankSet RunTopBit(RankSet ranks) { return RankSet{1} << (FactsOf(ranks) & RankFacts::kRunTop) >> 1; }
// The same as a rank; -1 when there is none.
constexpr int RunTop(RankSet ranks) { return (FactsOf(ranks) & RankFacts::kRunTop) - 1; }

class RankSets {
 public:
  static constexpr int kNoSuit = -1;

  explicit constexpr RankSets(std::span<const Card> cards) : RankSets(CardSetOf(cards)) {}

  explicit constexpr RankSets(CardSet cards) : _cards(cards) {
    const RankSet spades = OfSuit(Card::kSpade);
    const RankSet diamonds = OfSuit(Card::kDiamond);
    const RankSet clubs = OfSuit(Card::kClub);
    const RankSet hearts = OfSuit(Card::kHeart);
    const RankSet inFirstTwo = spades & diamonds;
    const RankSet inLastTwo = clubs & hearts;
    present = spades | diamonds | clubs | hearts;
    ranksWith2OrMoreCards = inFirstTwo | inLastTwo | ((spades | diamonds) & (clubs | hearts));
    ranksWith3OrMoreCards = (inFirstTwo & (clubs | hearts)) | (inLastTwo & (spades | diamonds));
    ranksWith4OrMoreCards = inFirstTwo & inLastTwo;
  }

  constexpr RankSet OfSuit(int suit) const { return static_cast<std::uint16_t>(_cards >> (suit * kLaneBits)); }

  // The first suit that holds five or more cards; kNoSuit when none does.
  constexpr int FlushSuit() const {
    if (!HasFlush()) return kNoSuit;
    int suit = Card::kSpade;
    while ((FactsOf(OfSuit(suit)) & RankFacts::kFiveOrMore) == 0) ++suit;
    return suit;
  }

  constexpr bool HasFlush() const {
    const auto facts = FactsOf(OfSuit(Card::kSpade)) | FactsOf(OfSuit(Card::kDiamond)) | FactsOf(OfSuit(Card::kClub)) |
                       FactsOf(OfSuit(Card::kHeart));
    return (facts & RankFacts::kFiveOrMore) != 0;
  }

  RankSet present = 0;
  RankSet ranksWith2OrMoreCards = 0;
  RankSet ranksWith3OrMoreCards = 0;
  RankSet ranksWith4OrMoreCards = 0;

 private:
  CardSet _cards = 0;
};

}  // namespace Poker::Core
