// Finds and compares poker hands. A set of cards is up to nine distinct cards in any order, so at most one suit can
// make a flush.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <span>
#include <utility>
#include <vector>

#include "table/GameRecords.h"
#include "table/Hand.h"
#include "table/HandRankingTables.h"
#include "table/HandStrength.h"
#include "table/SevenCardHand.h"

namespace Poker::Core {

// The code of the best hand in `cards`. Allocates nothing, and is inline: it is asked for as often as hands are dealt.
inline int CalculateSequence(std::span<const Card> cards) {
  return cards.size() == 7 ? SevenCardCode(cards.first<7>()) : CodeOf(CardSetOf(cards));
}

// The best hand in `cards`, with the cards that make it.
Hand CalculateHand(std::span<const Card> cards);
// The same, handed to `result`.
void CalculateSequence(std::span<const Card> cards, std::invocable<Hand> auto result) { result(CalculateHand(cards)); }

// The cards of `cardIds` and then of `moreIds`, as GetSevenCards gives them, but held in place: nine at most.
HandCards CardsOf(std::span<const int> cardIds, std::span<const int> moreIds = {});

// The code, and the hand, of hole cards and a board given by identifier, as the table ranks a seat.
// Seven identifiers, as a Hold'em seat holds at the showdown, are put in `ids` in their order, to be ranked with no
// list of cards made first. Two hole cards and a board of five are copied by fixed sizes: a call to copy so few would
// cost more than the ranking.
inline bool AreSeven(std::span<const int> holeCardIds, std::span<const int> boardIds, std::array<int, 7>& ids) {
  if (holeCardIds.size() + boardIds.size() != ids.size()) return false;
  if (holeCardIds.size() == 2) {
    std::ranges::copy(boardIds.first<kBoardSize>(), std::ranges::copy(holeCardIds.first<2>(), ids.begin()).out);
  } else {
    std::ranges::copy(boardIds, std::ranges::copy(holeCardIds, ids.begin()).out);
  }
  return true;
}
inline int CalculateSequence(std::span<const int> holeCardIds, std::span<const int> boardIds) {
  // A Hold'em seat at the river, the most common case, is ranked where its identifiers lie, with one test that they
  // are in the deck.
  if (holeCardIds.size() == 2 && boardIds.size() == kBoardSize) [[likely]] {
    const auto hole = holeCardIds.first<2>();
    const auto board = boardIds.first<kBoardSize>();
    if (AreInTheDeck(hole) & AreInTheDeck(board)) return SevenCardCode(hole, board);
  } else if (std::array<int, 7> ids; AreSeven(holeCardIds, boardIds, ids)) {
    const std::span<const int, 7> seven(ids);
    if (AreInTheDeck(seven)) return SevenCardCode(seven);
  } else if (holeCardIds.size() + boardIds.size() < ids.size()) {
    // The best hand so far, before the river: the cards of the deck as one set, with no list of them made first.
    CardSet set = 0;
    bool inTheDeck = true;
    for (const std::span<const int> part : {holeCardIds, boardIds}) {
      for (const int id : part) {
        const Card* const card = FindCard(id);
        inTheDeck &= card != nullptr;
        set |= card != nullptr ? CardBit(*card) : 0;
      }
    }
    if (inTheDeck) return CodeOf(set);
  }
  return CalculateSequence(CardsOf(holeCardIds, boardIds));
}
// Into `hand`, every hand of identifiers that is not laid out by rank alone: out of line, so that the most common case
// makes no room for it.
void CalculateOtherHand(std::span<const int> holeCardIds, std::span<const int> boardIds, Hand& hand);
inline Hand CalculateHand(std::span<const int> holeCardIds, std::span<const int> boardIds) {
  // One hand, returned from one place, so that it is made where the caller wants it.
  Hand hand;
  if (holeCardIds.size() != 2 || boardIds.size() != kBoardSize ||
      !LayOutByRank(holeCardIds.first<2>(), boardIds.first<kBoardSize>(), hand))
    CalculateOtherHand(holeCardIds, boardIds, hand);
  return hand;
}

// Whether `cards` contain that hand, even if they hold a better one. If so, `chosen` receives the cards that make it.
bool IsARoyalFlush(std::span<const Card> cards, std::vector<Card>* chosen = nullptr);
bool IsAStraightFlush(std::span<const Card> cards, std::vector<Card>* chosen = nullptr);
bool IsAFourOfAKind(std::span<const Card> cards, std::vector<Card>* chosen = nullptr);
bool IsAFullHouse(std::span<const Card> cards, std::vector<Card>* chosen = nullptr);
bool IsAFlush(std::span<const Card> cards, std::vector<Card>* chosen = nullptr);
bool IsAStraight(std::span<const Card> cards, std::vector<Card>* chosen = nullptr);
bool IsAThreeOfAKind(std::span<const Card> cards, std::vector<Card>* chosen = nullptr);
bool IsATwoPair(std::span<const Card> cards, std::vector<Card>* chosen = nullptr);
bool IsAPair(std::span<const Card> cards, std::vector<Card>* chosen = nullptr);
// Every card, the highest first.
std::vector<Card> PrintHighCard(std::span<const Card> cards);

// 1 when the first hand is better, -1 when the second is, 0 for a tie. Suits never break a tie, and hands of fewer than
// five cards compare by code alone.
int CompareHands(const Hand& p1Hand, const Hand& p2Hand);

// The best of at least one hand; the earliest on a tie.
const PlayerHand& CompareAllHands(std::span<const PlayerHand> playerHands);
// The best code of at least one.
int CompareAllHands(const BestPossibleHands& bph);

// The hands that tie for best, in their order. One that was never evaluated wins only if it is the first and none was.
std::vector<PlayerHand> FindWinners(std::span<const PlayerHand> playerHands);

// Omaha: exactly two hole cards with exactly three board cards, or the two alone while the board has fewer.
Hand GetBestPossibleHand(std::span<const Card> holeCards, std::span<const Card> board);
int GetBestPossibleHandSoFar(std::span<const Card> holeCards, std::span<const Card> openCards);

}  // namespace Poker::Core
