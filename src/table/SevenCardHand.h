// The showdown's most common question, asked for every Hold'em seat: the hand of two hole cards and a board of five,
// given by identifier, with its cards.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "table/Hand.h"
#include "table/PerfectHash.h"

namespace Poker::Core {

// Every card of a seat has a key: a nibble to each rank, the Ace's lowest and the Two's highest, and in it one bit for
// each card of that rank, in the order the cards were given. Listed by key, the cards are in the order that a hand
// lays them out. Past the 52 keys, a field of three bits counts each suit.
namespace SeatKeys {
using Keys = std::uint64_t;

inline constexpr int kNibbleBits = 4;
inline constexpr int kKeyCount = kNibbleBits * kRankCount;
inline constexpr Keys kFirstOfEachRank = 0x1'1111'1111'1111;
inline constexpr int kSuitShift = kKeyCount;
inline constexpr int kSuitBits = 3;
inline constexpr Keys kFirstOfEachSuit = Keys{0b001'001'001'001} << kSuitShift;
inline constexpr Keys kRankCounts = (Keys{1} << kKeyCount) - 1;
// The tables by identifier have an entry for each identifier below 64. Those past the deck count no rank or suit.
inline constexpr std::uint32_t kIdentifiers = 64;

constexpr unsigned FirstKeyOf(int rank) { return kNibbleBits * (Card::kAce - rank); }

// By identifier: the first key of the card's rank, and what the card adds to the count of its rank and of its suit.
inline constexpr auto kFirstKey = [] {
  std::array<std::uint8_t, kIdentifiers> keys{};
  for (int id = 0; id < kDeckSize; ++id) keys[id] = static_cast<std::uint8_t>(FirstKeyOf(Card::FromId(id).rank));
  return keys;
}();
inline constexpr auto kCountOf = [] {
  std::array<Keys, kIdentifiers> counts{};
  for (int id = 0; id < kDeckSize; ++id)
    counts[id] = Keys{1} << kFirstKey[id] | Keys{1} << (kSuitShift + kSuitBits * Card::FromId(id).suit);
  return counts;
}();

// Each card as sixteen bytes, so that it is copied in one move. The last four land on the next place of the hand,
// which the next card then covers, or which lies past the hand.
struct alignas(16) PaddedCard {
  Card card;
  std::int32_t pad = 0;
};
static_assert(sizeof(PaddedCard) == 16 && sizeof(Card) == 12);
inline constexpr auto kPaddedCards = [] {
  std::array<PaddedCard, kDeckSize> cards{};
  for (int id = 0; id < kDeckSize; ++id) cards[id].card = Card::FromId(id);
  return cards;
}();
}  // namespace SeatKeys

// How the hand of seven cards with no five of a suit is laid out, for each multiset of their ranks: the code, and the
// keys of the five chosen cards in their order. The cards of a rank that a hand takes are always its first ones.
class SeatLayouts {
 public:
  // The code in the top four bits, below it the keys of the second to fifth cards, six bits each, and in the lowest
  // four the rank of the first card, as its first key over four.
  using Layout = std::uint32_t;
  static constexpr int kCodeShift = 28;
  static constexpr int kKeyBits = 6;
  static constexpr int kFirstBits = 4;
  // A straight with the Ace low. It is laid out from the Ace up.
  static constexpr int kAceLowRun = kHighCard + 1;

  // Built once, at the first use.
  static const SeatLayouts& Get() {
    static const SeatLayouts layouts;
    return layouts;
  }

  // Of the counts of a seat's ranks: a nibble to each rank, as the keys have them.
  Layout Of(SeatKeys::Keys rankCounts) const { return _layouts[_hash.SlotOf(rankCounts)]; }

 private:
  SeatLayouts();

  using Hash = PerfectHash<14, 16>;
  Hash _hash;
  std::array<Layout, Hash::kSlots> _layouts{};
};

// The seat's hand when five or more of its cards are of `suit`, as LayOutByRank gives it: a plain flush. Out of line,
// as it is seldom asked.
bool LayOutFlush(std::span<const int, 2> holeCardIds, std::span<const int, kBoardSize> boardIds, int suit, Hand& hand);

// Lays out the hand of seven identifiers into `hand`, as CalculateHand would, for every hand but a run of one suit.
// Returns false, leaving `hand` as it was, for that and for an identifier that is not of the deck. Inline, and without
// a branch on the cards but for the rare flush, as the showdown asks it for every seat.
[[gnu::always_inline]] inline bool LayOutByRank(std::span<const int, 2> holeCardIds,
                                                std::span<const int, kBoardSize> boardIds, Hand& hand) {
  using namespace SeatKeys;
  constexpr std::size_t kCards = 7;
  constexpr std::size_t kHandSize = 5;
  const auto id = [holeCardIds, boardIds](std::size_t at) {
    return static_cast<std::uint32_t>(at < 2 ? holeCardIds[at] : boardIds[at - 2]);
  };
  // Below 0 an identifier is as large as an unsigned one gets. Those of 52 to 63 count no rank, found below.
  if ((id(0) | id(1) | id(2) | id(3) | id(4) | id(5) | id(6)) >= kIdentifiers) return false;

  // The identifier of each card by key, and how many cards of each rank and of each suit there are so far. A card's
  // key is the next free one of its rank.
  std::array<std::uint8_t, kIdentifiers> idAt;
  Keys counts = 0;
#pragma GCC unroll 7
  for (std::size_t at = 0; at < kCards; ++at) {
    const std::uint32_t card = id(at);
    const std::size_t first = kFirstKey[card];
    // The first key of a rank is a multiple of four, and no rank has more than four cards.
    idAt[first | (counts >> first & 0xF)] = static_cast<std::uint8_t>(card);
    counts += kCountOf[card];
  }
  // A suit's count of at least 0b101 is a flush.
  if (const Keys flushes = counts >> 2 & (counts | counts >> 1) & kFirstOfEachSuit; flushes != 0) [[unlikely]] {
    return LayOutFlush(holeCardIds, boardIds, (__builtin_ctzll(flushes) - kSuitShift) / kSuitBits, hand);
  }
  // Seven cards of the deck count seven ranks. The sum of all nibbles gathers in the top one, and none carries over.
  const Keys ranks = counts & kRankCounts;
  if ((ranks * kFirstOfEachRank >> (kKeyCount - kNibbleBits) & 0xF) != kCards) return false;

  const SeatLayouts::Layout layout = SeatLayouts::Get().Of(ranks);
  const int code = static_cast<int>(layout >> SeatLayouts::kCodeShift);
  const bool aceIsLow = code == SeatLayouts::kAceLowRun;
  // Set one by one: a braced initialiser would clear the whole hand first. A high card keeps all seven cards.
  hand.setType = aceIsLow ? kStraight : code;
  hand.aceIsLow = aceIsLow;
  hand.cards.resize(code == kHighCard ? kCards : kHandSize);
  Card* const chosen = hand.cards.data();
  const auto take = [chosen, &idAt](std::size_t at, std::size_t key) {
    std::memcpy(static_cast<void*>(chosen + at), &kPaddedCards[idAt[key]], sizeof(PaddedCard));
  };
  take(0, (layout & ((1U << SeatLayouts::kFirstBits) - 1)) * kNibbleBits);
#pragma GCC unroll 4
  for (std::size_t at = 1; at < kHandSize; ++at) {
    take(at,
         layout >> (SeatLayouts::kFirstBits + SeatLayouts::kKeyBits * (at - 1)) & ((1U << SeatLayouts::kKeyBits) - 1));
  }
  // The last two of seven ranks, each held once, have the highest keys.
  if (code == kHighCard) {
    const auto last = static_cast<std::size_t>(63 - __builtin_clzll(ranks));
    take(kHandSize, static_cast<std::size_t>(63 - __builtin_clzll(ranks ^ Keys{1} << last)));
    take(kHandSize + 1, last);
  }
  return true;
}

}  // namespace Poker::Core
