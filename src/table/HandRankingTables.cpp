/*
 * Builds the look-up tables that rank hands by card sums. A recursion over the ranks lists the
 * rank multisets with their strengths; the constructor files these by hashed rank counts, and
 * single-suit rank sets by their bits. Flush look-ups then gather the ranks of the suit the sum
 * names.
 */
#include "table/HandRankingTables.h"

#include <algorithm>
#include <vector>

namespace Poker::Core {
namespace {

void Visit(std::vector<RankMultiset>& sets, int rank, int left, CardSums::Sum ranks, CardSet cards, int suit) {
  if (rank == kRankCount) {
    // From seven at the start, 0 left means seven cards and 2 left means five; other sizes are
    // dropped.
    if (left == 0 || left == 2) sets.push_back({ranks, StrengthOf(cards), 7 - left});
    return;
  }
  // Each pass recurses with exactly count cards of this rank, then adds one more for the next
  // pass.
  for (int count = 0; count <= std::min(left, kSuitCount); ++count) {
    Visit(sets, rank + 1, left - count, ranks, cards, suit);
    ranks += CardSums::Sum{1} << CardSums::kRankFieldBits * rank;
    cards |= CardSet{1} << (suit * kLaneBits + rank);
    suit = (suit + 1) % kSuitCount;
  }
}

}  // namespace

std::vector<RankMultiset> RankMultisets() {
  // As many as there are multisets of five or seven ranks.
  constexpr std::size_t kCount = 6'175 + 49'205;
  std::vector<RankMultiset> sets;
  sets.reserve(kCount);
  Visit(sets, 0, 7, 0, 0, 0);
  return sets;
}

StrengthTables::StrengthTables() {
  const std::vector<RankMultiset> entries = RankMultisets();
  std::vector<CardSums::Sum> keys(entries.size());
  std::ranges::transform(entries, keys.begin(), &RankMultiset::ranks);
  const std::vector<std::uint32_t> slots = _hash.Place(keys);
  for (std::size_t at = 0; at < entries.size(); ++at) _slots[slots[at]] = entries[at].strength;
  for (RankSet ranks = 0; ranks < _suited.size(); ++ranks) {
    // Smaller sets keep strength 0. The bits serve unshifted as cards of suit 0.
    if (std::popcount(ranks) >= 5) _suited[ranks] = StrengthOf(CardSet{ranks});
  }
}

RankSet RanksOfSuit(std::span<const Card> cards, int suit) {
  RankSet ranks = 0;
  for (const Card& card : cards) ranks |= card.suit == suit ? RankBit(card.rank) : 0;
  return ranks;
}

RankSet RanksOfSuit(std::span<const int> cardIds, int suit) {
  RankSet ranks = 0;
  for (const int id : cardIds) {
    const Card& card = CardTable::kAllCards[static_cast<std::size_t>(id)];
    ranks |= card.suit == suit ? RankBit(card.rank) : 0;
  }
  return ranks;
}

// The sum must have a five-card flag set: bit 59 gives (59 - 48) >> 2, suit 2.
int SevenCardFlushCode(std::span<const int, 2> hole, std::span<const int, 5> board, CardSums::Sum sum) {
  const int suit = CardSums::FlushSuit(sum);
  return CodeOfStrength(StrengthTables::Get().OfSuited(RanksOfSuit(hole, suit) | RanksOfSuit(board, suit)));
}

}  // namespace Poker::Core
