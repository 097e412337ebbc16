#include "table/SevenCardHand.h"

#include <cstdint>
#include <cstring>

#include "table/HandStrength.h"

namespace Poker::Core {
namespace {

// Every card has a key: a nibble to each rank, the Ace's lowest and the Two's highest, and in it one bit for each card
// of that rank, in the order the cards were given. Listed by key, the cards are then in the order that a hand lays
// them out, so the hand is taken lowest key first. Past the 52 keys, a field of three bits counts each suit.
using Keys = std::uint64_t;

constexpr int kNibbleBits = 4;
constexpr int kKeyCount = kNibbleBits * kRankCount;
constexpr Keys kFirstOfEachRank = 0x1'1111'1111'1111;
constexpr int kSuitShift = kKeyCount;
constexpr int kSuitBits = 3;
constexpr Keys kFirstOfEachSuit = Keys{0b001'001'001'001} << kSuitShift;
constexpr Keys kRankCounts = (Keys{1} << kKeyCount) - 1;

constexpr unsigned FirstKeyOf(int rank) { return kNibbleBits * (Card::kAce - rank); }

// By identifier: the first key of the card's rank, and what the card adds to the count of its rank and of its suit.
constexpr auto kFirstKey = [] {
  std::array<std::uint8_t, kDeckSize> keys{};
  for (int id = 0; id < kDeckSize; ++id) keys[id] = static_cast<std::uint8_t>(FirstKeyOf(Card::FromId(id).rank));
  return keys;
}();
constexpr auto kCountOf = [] {
  std::array<Keys, kDeckSize> counts{};
  for (int id = 0; id < kDeckSize; ++id)
    counts[id] = Keys{1} << kFirstKey[id] | Keys{1} << (kSuitShift + kSuitBits * Card::FromId(id).suit);
  return counts;
}();

// How a hand of each code is laid out: which of the ranks found are its major ranks and which may be its kickers, by
// factors of 0 or 1, so that no branch picks them; the keys that each major and kicker rank gives, its first cards, as
// many as the hand takes of it; and a bit for each major card, as they are moved ahead of every key, in their order.
struct Recipe {
  std::uint8_t fours, highestThree, twoHighestPairs;
  std::uint8_t pairs, present, run;
  std::uint8_t majorKeys, kickerKeys, majorPlaces;
};

constexpr std::size_t kMajorPlaces = 4;
constexpr std::size_t kHandSize = 5;

constexpr auto kRecipes = [] {
  std::array<Recipe, kHighCard + 1> recipes{};
  recipes[kFourOfAKind] = {1, 0, 0, 0, 1, 0, 0xF, 0x1, 0xF};
  recipes[kFullHouse] = {0, 1, 0, 1, 0, 0, 0x7, 0x3, 0x7};
  recipes[kStraight] = {0, 0, 0, 0, 0, 1, 0, 0x1, 0};
  recipes[kThreeOfAKind] = {0, 1, 0, 0, 1, 0, 0x7, 0x1, 0x7};
  recipes[kTwoPair] = {0, 0, 1, 0, 1, 0, 0x3, 0x1, 0xF};
  recipes[kPair] = {0, 0, 1, 0, 1, 0, 0x3, 0x1, 0x3};
  recipes[kHighCard] = {0, 0, 0, 0, 1, 0, 0, 0x1, 0};
  return recipes;
}();

// The code of seven cards laid out by rank, from whether they hold four of a kind, a set of three or more, a run, more
// than one rank of two or more, and any.
constexpr auto kCodes = [] {
  std::array<std::uint8_t, 32> codes{};
  for (unsigned facts = 0; facts < codes.size(); ++facts) {
    codes[facts] = static_cast<std::uint8_t>(
        CodeWithoutFlush((facts & 16) != 0, (facts & 8) != 0, (facts & 4) != 0, (facts & 2) != 0, (facts & 1) != 0));
  }
  return codes;
}();

// Each card as sixteen bytes, so that it is copied in one move. The last four land on the next place of the hand,
// which the next card then covers, or which lies past the hand.
struct alignas(16) PaddedCard {
  Card card;
  std::int32_t pad = 0;
};
static_assert(sizeof(PaddedCard) == 16 && sizeof(Card) == 12);
constexpr auto kPaddedCards = [] {
  std::array<PaddedCard, kDeckSize> cards{};
  for (int id = 0; id < kDeckSize; ++id) cards[id].card = Card::FromId(id);
  return cards;
}();

// Of a word that has one. std::countr_zero would test for zero first.
unsigned LowestBit(Keys keys) { return static_cast<unsigned>(__builtin_ctzll(keys)); }
constexpr Keys LessLowest(Keys keys) { return keys & (keys - 1); }
constexpr Keys Lowest(Keys keys) { return keys ^ LessLowest(keys); }

// The Ace counts below the Two too, in a nibble past the Two's. A run's first key is its top card's.
constexpr Keys RunsOf(Keys present) {
  const Keys ladder = present | (present & 1) << kKeyCount;
  const Keys twos = ladder & ladder >> kNibbleBits;
  return twos & twos >> 2 * kNibbleBits & ladder >> 4 * kNibbleBits;
}

// Five cards or more of `suit` with no run among them: the five highest. One to a rank, so the first key of each
// rank is its card's. A run of the suit is left to the general way.
[[gnu::noinline]] bool LayOutFlush(std::span<const int, 2> holeCardIds, std::span<const int, kBoardSize> boardIds,
                                   int suit, Hand& hand) {
  Keys keys = 0;
  for (const std::span<const int> ids : {std::span<const int>(holeCardIds), std::span<const int>(boardIds)}) {
    for (const int id : ids) keys |= Keys{Card::FromId(id).suit == suit} << kFirstKey[static_cast<std::size_t>(id)];
  }
  if (RunsOf(keys) != 0) return false;
  hand.setType = kFlush;
  hand.aceIsLow = false;
  hand.cards.resize(kHandSize);
  for (Card& card : hand.cards) {
    card = Card::FromId(suit * kRankCount + Card::kAce - static_cast<int>(LowestBit(keys)) / kNibbleBits);
    keys = LessLowest(keys);
  }
  return true;
}

}  // namespace

bool LayOutByRank(std::span<const int, 2> holeCardIds, std::span<const int, kBoardSize> boardIds, Hand& hand) {
  constexpr std::size_t kCards = 7;
  const auto id = [holeCardIds, boardIds](std::size_t at) { return at < 2 ? holeCardIds[at] : boardIds[at - 2]; };
  if (!AreInTheDeck(holeCardIds) || !AreInTheDeck(boardIds)) return false;

  // The identifiers of the major cards in turn, then those of every card by key.
  std::array<std::uint8_t, kMajorPlaces + 64> idAt{};
  // How many cards of each rank and of each suit there are so far. A card's key is the next free one of its rank.
  Keys counts = 0;
#pragma GCC unroll 7
  for (std::size_t at = 0; at < kCards; ++at) {
    const auto card = static_cast<std::size_t>(id(at));
    const std::size_t first = kFirstKey[card];
    idAt[kMajorPlaces + first + (counts >> first & 0xF)] = static_cast<std::uint8_t>(card);
    counts += kCountOf[card];
  }
  // A suit's count of at least 0b101 is a flush.
  if (const Keys flushes = counts >> 2 & (counts | counts >> 1) & kFirstOfEachSuit; flushes != 0) [[unlikely]]
    return LayOutFlush(holeCardIds, boardIds, static_cast<int>(LowestBit(flushes) - kSuitShift) / kSuitBits, hand);

  // In the first key of each rank: whether it has one card or more, two or more, three or more, or four.
  const Keys ranks = counts & kRankCounts;
  const Keys present = (ranks | ranks >> 1 | ranks >> 2) & kFirstOfEachRank;
  const Keys pairs = (ranks >> 1 | ranks >> 2) & kFirstOfEachRank;
  const Keys threes = ((ranks & ranks >> 1) | ranks >> 2) & kFirstOfEachRank;
  const Keys fours = ranks >> 2 & kFirstOfEachRank;
  const Keys runs = RunsOf(present);
  const Keys topRun = Lowest(runs);
  const unsigned facts = static_cast<unsigned>(fours != 0) << 4 | static_cast<unsigned>(threes != 0) << 3 |
                         static_cast<unsigned>(runs != 0) << 2 | static_cast<unsigned>(LessLowest(pairs) != 0) << 1 |
                         static_cast<unsigned>(pairs != 0);
  const int code = kCodes[facts];
  // The Ace-low run is laid out from the Ace up, which keys do not give.
  if (code == kStraight && topRun == Keys{1} << FirstKeyOf(Card::kFive)) return false;

  // The major ranks are the four, the highest three, or the two highest pairs. The kickers are all ranks after them
  // that may fill the hand, of which it takes the highest: a full house the highest other pair, a run its own five.
  const Recipe& recipe = kRecipes[static_cast<std::size_t>(code)];
  const Keys majors = fours * recipe.fours + Lowest(threes) * recipe.highestThree +
                      (pairs ^ LessLowest(LessLowest(pairs))) * recipe.twoHighestPairs;
  const Keys kickers = ((pairs * recipe.pairs + present * recipe.present) & ~majors) + topRun * 0x1'1111 * recipe.run;

  // The major cards go ahead: those of the highest major rank in turn, then from the third those of the next key
  // taken, the next rank's for two pairs. A hand with fewer takes the places that follow from the last key, unset.
  constexpr Keys kNoMore = Keys{1} << 59;
  const Keys majorKeys = majors * recipe.majorKeys;
  const std::size_t first = kMajorPlaces + LowestBit(majorKeys | kNoMore);
  const std::size_t third = kMajorPlaces + LowestBit(LessLowest(LessLowest(majorKeys)) | kNoMore);
  idAt[0] = idAt[first];
  idAt[1] = idAt[first + 1];
  idAt[2] = idAt[third];
  idAt[3] = idAt[third + 1];
  Keys order = kickers * recipe.kickerKeys << kMajorPlaces | recipe.majorPlaces;

  // Set one by one: a braced initialiser would clear the whole hand first. A high card keeps all seven cards.
  hand.setType = code;
  hand.aceIsLow = false;
  hand.cards.resize(code == kHighCard ? kCards : kHandSize);
  Card* const chosen = hand.cards.data();
  const auto take = [&order, chosen, &idAt](std::size_t at) {
    std::memcpy(static_cast<void*>(chosen + at), &kPaddedCards[idAt[LowestBit(order)]], sizeof(PaddedCard));
    order = LessLowest(order);
  };
#pragma GCC unroll 5
  for (std::size_t at = 0; at < kHandSize; ++at) take(at);
  if (code == kHighCard) {
    take(kHandSize);
    take(kHandSize + 1);
  }
  return true;
}

}  // namespace Poker::Core
