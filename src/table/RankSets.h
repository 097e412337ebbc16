// A set of cards seen as sets of ranks, one bit per rank with the Two lowest. Every question that decides a hand's
// code then takes a few bit operations.
#pragma once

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
  CardSet set = 0;
  for (const Card& card : cards) set |= CardBit(card);
  return set;
}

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
    const std::uint64_t suits = SuitsWith5OrMoreCards();
    return suits != 0 ? std::countr_zero(suits) / kLaneBits : kNoSuit;
  }

  // One bit in the lane of each suit that holds five or more cards.
  constexpr std::uint64_t SuitsWith5OrMoreCards() const {
    // Counts the bits of all four lanes at once. Adding 11 then carries a count of five or more into a lane's bit 4.
    std::uint64_t counts = _cards - (_cards >> 1 & 0x5555'5555'5555'5555);
    counts = (counts & 0x3333'3333'3333'3333) + (counts >> 2 & 0x3333'3333'3333'3333);
    counts = (counts + (counts >> 4)) & 0x0F0F'0F0F'0F0F'0F0F;
    counts = (counts + (counts >> 8)) & 0x00FF'00FF'00FF'00FF;
    return (counts + 0x000B'000B'000B'000B) & 0x0010'0010'0010'0010;
  }

  RankSet present = 0;
  RankSet ranksWith2OrMoreCards = 0;
  RankSet ranksWith3OrMoreCards = 0;
  RankSet ranksWith4OrMoreCards = 0;

 private:
  CardSet _cards = 0;
};

}  // namespace Poker::Core
