/*
 * Decides whether data from the table server is well-formed enough to act on, before it can reach
 * seat lookups, card lookups or chip counts. Each overload takes one kind of message, changes
 * nothing and rejects the whole message at the first bad value. The overload for a snapshot reuses
 * the one for pots. These are checks of range and size, not of the rules of poker: a bet may be
 * plausible and still be out of turn.
 */
#include "flow/Plausibility.h"

#include <algorithm>

#include "flow/SeatList.h"
#include "table/Card.h"

namespace Poker {
namespace {

constexpr std::size_t kMostHoleCards = 4;
constexpr std::size_t kMostSeats = kSeatsAtTable;
constexpr std::size_t kMostPots = kMostSeats + 1;  // One for every all-in, and the open one.

bool IsCard(int cardId) { return Core::FindCard(cardId) != nullptr; }

// Needs at least one amount, since the minimum of an empty list is undefined. Zero passes.
bool NoneNegative(std::initializer_list<int> amounts) { return std::min(amounts) >= 0; }

// The size is compared first, so an oversized list is refused without walking through it. An empty
// list passes.
template <class T, class Test>
bool AtMost(std::size_t count, const std::vector<T>& items, Test test) {
  return items.size() <= count && std::ranges::all_of(items, test);
}

// The last action must be a value with a name; a number outside the enum converts to nothing and
// fails the seat.
bool IsPlausibleSeat(const GameUtils::PlayerState& seat) {
  return IsSeat(seat.seatId) && NoneNegative({seat.handAmount, seat.betAmount}) &&
         AtMost(kMostHoleCards, seat.cardsInHand, IsCard) && ExtensionUtils::convertToString(seat.lastAction);
}

}  // namespace

bool IsPlausible(const Core::GameEventRow& row) {
  using enum Core::GameEvent;
  // Worked out for every row but used only by the events that carry chips, so the others may hold
  // anything in these fields.
  const bool movesChips = NoneNegative({row.amount, row.oldHandAmount, row.newHandAmount});
  switch (row.eventType) {
    case AssignLocalSeat:
      return IsSeatOrViewer(row.playerId);
    case AssignDealer:
    case Check:
    case Fold:
    case EndTurn:
    case Timeout:
    case OutOfFunds:
    case LeftGame:
      return IsSeat(row.playerId);
    case AddToHand:
      return IsSeat(row.playerId) && IsCard(row.cardId);
    case SmallBlind:
    case BigBlind:
    case Call:
    case Raise:
    case AllIn:
      return IsSeat(row.playerId) && movesChips && NoneNegative({row.oldBetAmount, row.newBetAmount});
    case SetTurn:
    case AddFunds:
      return IsSeat(row.playerId) && movesChips;
    case AutomaticallyAdjustFunds:
      return IsSeat(row.playerId) && row.amount >= 0;
    case DeclareWinners:
      return IsSeatOrNone(row.playerId) && movesChips;
    case FinishedRound:
      return movesChips;
    case OpenCommunityCard:
    case HiLoOpenCard:
      return IsCard(row.cardId);
    case TableWinner:
      return IsSeatOrNone(row.playerId) && row.amount <= kSeatsAtTable;
    // The remaining events need no seat, card or amount checked, but their type must still be a
    // known one.
    default:
      return ExtensionUtils::convertToString(row.eventType).has_value();
  }
}

bool IsPlausible(const Core::PotsHolder& pots) {
  return AtMost(kMostPots, pots.pots, [](const Core::Pot& pot) {
    return pot.amount >= 0 && AtMost(kMostSeats, pot.eligibilePlayerIds, IsSeat);
  });
}

bool IsPlausible(const Core::BestPossibleHands& hands) {
  return AtMost(kMostSeats, hands.handTypes, [](const Core::HandData& hand) { return IsSeat(hand.seatId); });
}

bool IsPlausible(const Core::GameData& snapshot) {
  // Any marker may be absent, for instance when nobody is to act, so "none" is allowed here, while
  // each player state needs a real seat.
  const auto markers = {snapshot.dealerId, snapshot.smallBlindId, snapshot.bigBlindId, snapshot.currentPlayerId};
  return std::ranges::all_of(markers, IsSeatOrNone) && AtMost(Core::kBoardSize, snapshot.cCards, IsCard) &&
         AtMost(kMostSeats, snapshot.playerStates, IsPlausibleSeat) && IsPlausible(snapshot.potsHolder) &&
         NoneNegative({snapshot.currentBid, snapshot.potAmount, snapshot.minHandRaise, snapshot.maxHandRaise}) &&
         snapshot.gameplayState >= Core::GameplayState::PreGame &&
         snapshot.gameplayState <= Core::GameplayState::CountingDown;
}

// A hand needs at least one seat, so an empty list fails. A stack of zero passes, because the
// server also lists players without chips, who sit out.
bool IsPlausible(const std::vector<Core::PlayerDetail>& seatList, RuleMode rule) {
  const auto isSeated = [](const Core::PlayerDetail& seat) { return IsSeat(seat.seatId) && seat.amount >= 0; };
  return !seatList.empty() && AtMost(kMostSeats, seatList, isSeated) && ExtensionUtils::convertToString(rule);
}

}  // namespace Poker
