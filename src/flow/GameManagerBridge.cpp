// From the engine's rows to the table events, with the wallet following the local seat's bets.
#include <algorithm>

#include "flow/GameManager.h"
#include "flow/OnlineSide.h"
#include "flow/Plausibility.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "foundation/Saturating.h"
#include "platform/runtime/Log.h"
#include "table/GameJson.h"

namespace Poker {
namespace {

using Core::GameEvent;
using Core::GameEventRow;
using Core::GameplayState;

// A text that holds no such record stands for an empty one.
template <class Record>
Record OrEmpty(std::optional<Record> record) {
  // A record that parses but fails IsPlausible is also replaced by a default one, so listeners
  // never see its values.
  return record && IsPlausible(*record) ? std::move(*record) : Record{};
}

}  // namespace

void GameManager::GameEventCallbacks(GameEventRow row) {
  // AssignDealer, SetTurn and other handlers use _game without a check of their own, so a row must
  // not get past here without an engine. Rows that arrive during a reconnection are skipped,
  // because the snapshot given to ParseLatestGameData redraws the table.
  if (!_game || IsLeaving() || IsReconnecting()) return;
  // Only a client's rows come over the network; offline and on a table server they come from the
  // local engine and skip this check.
  if (IsOnlineClient() && !IsPlausible(row)) return Log::Warning("Dropped a bad {} row", EnumName(row.eventType));
  Dispatch(row);
  if (IsTableServer()) online().RaiseGameEvent(row);
}

// A step that corrects the row does so in place, so that a table server passes the corrected one on.
void GameManager::Dispatch(GameEventRow& row) {
  // clang-format off
  switch (row.eventType) {
    // Nothing is raised here; the seat number only decides which later rows count as the local
    // player's.
    case GameEvent::AssignLocalSeat:           _localId = row.playerId; return;
    case GameEvent::AssignRemoteSeat:          return;
    case GameEvent::AssignDealer:              return AssignDealer(row.playerId);
    case GameEvent::SmallBlind:                return PlaceBet(onAssignedSmallBlind, row);
    case GameEvent::BigBlind:                  return PlaceBet(onAssignedBigBlind, row);
    case GameEvent::AddToHand:                 return onAddToHand.Raise(row.playerId, row.cardId, row.amount);
    case GameEvent::SetTurn:                   return SetTurn(row);
    case GameEvent::Check:                     return onChecked.Raise(row.playerId);
    case GameEvent::Fold:                      return onFold.Raise(row.playerId);
    case GameEvent::Call:                      return PlaceBet(onCall, row);
    case GameEvent::Raise:                     return PlaceBet(onRaised, row);
    case GameEvent::AllIn:                     return PlaceBet(onAllIn, row);
    case GameEvent::Timeout:                   return onPlayerTimedOut.Raise(row.playerId);
    case GameEvent::EndTurn:                   return onTurnEnded.Raise(row.playerId, row.canCheck);
    case GameEvent::FinishedRound:             return FinishedRound(row);
    case GameEvent::OpenCommunityCard:         return OpenCommunityCard(row);
    // The same row type pays pots or prizes. SitAndGoRedistributeFunds must come first, since
    // BeginPrizes sets the flag that sends the row to AwardPrize.
    case GameEvent::DeclareWinners:            return _visit.sitAndGoGotOver ? AwardPrize(row) : CollectWin(row);
    // The splitPot text changes its meaning with the row type: here it holds the final stacks, for
    // LeftGame the account id, for FinishedRound the pots and for OpenCommunityCard the best
    // hands.
    case GameEvent::GameOver:                  return GameOver(row.splitPot);
    case GameEvent::AutomaticallyAdjustFunds:  return AdjustFunds(row.playerId, row.amount);
    case GameEvent::NewGameCountDown:          return CountDown(row.amount);
    case GameEvent::OutOfFunds:                return OutOfFunds(row.playerId);
    case GameEvent::AddFunds:                  return AddFunds(row);
    case GameEvent::NewGame:                   return NewGame();
    case GameEvent::RefreshPlayerList:         return RefreshPlayerList();
    case GameEvent::RestartGame:               return RestartOnServer();
    case GameEvent::LeftGame:                  return LeftGame(row.playerId, row.splitPot);
    case GameEvent::TableWinner:               return TableWinner(row);
    case GameEvent::SitAndGoRedistributeFunds: return BeginPrizes();
    // A copy goes out, so a listener that leaves the table, which resets _visit, cannot empty the
    // list while it is being read.
    case GameEvent::SitAndGoComplete:          return onSitAndGoComplete.Raise(true, PrizeTable(_visit.sitAndGoWinners));
    case GameEvent::HiLoOpenCard:              return onOpenedHiLoCard.Raise(row.cardId);
    case GameEvent::HiLoRightGuess:            return onHiLoResult.Raise(true);
    case GameEvent::HiLoWrongGuess:            return onHiLoResult.Raise(false);
    case GameEvent::HiLoFinished:              return onFinishedHiLo.Raise();
  }
  // clang-format on
}

// The dealer row opens a hand, so what was gathered in the last one is cleared before listeners
// hear of it. Chips left in _chipsPutIn would be deducted from this hand's winnings by
// TakeOwnChips.
void GameManager::AssignDealer(int playerId) {
  _game->SetGameState(GameplayState::Distribution);
  _visit.alreadyShowedOnlyPlayerDialog = false;
  _allWinners.clear();
  _chipsPutIn.clear();
  _cardsAlreadyOpen.clear();
  onAssignedDealer.Raise(playerId);
}

// Sit-and-Go chips are not coins: there only the buy-in and the prizes touch the wallet.
void GameManager::PlaceBet(const Event<const PlacedBet&>& event, const GameEventRow& row) {
  // The amount is what this one action adds, not the seat's total bet. CollectWin later pays the
  // whole pot back into the wallet, the seat's own chips included.
  if (IsLocalPlayer(row.playerId) && !GameUtils::IsSitAndGo()) PlayerPreference::AddCoins(-row.amount);
  // A seat's first bet of the hand creates its entry at 0. A blind of 10 and then a call of 20
  // leave 30 here; if the seat wins a pot of 100, TakeOwnChips takes off those 30 and 70 count as
  // won.
  int& putIn = _chipsPutIn[row.playerId];
  putIn = SaturatingAdd(putIn, row.amount);
  event.Raise({.playerId = row.playerId,
               .amount = row.amount,
               .oldHandAmount = row.oldHandAmount,
               .newHandAmount = row.newHandAmount,
               .oldBetAmount = row.oldBetAmount,
               .newBetAmount = row.newBetAmount});
}

void GameManager::SetTurn(GameEventRow& row) {
  // A turn row reuses the bet columns: amount is the sum to call, and the old and new hand amounts
  // are the limits of a raise.
  const int toCall = row.amount;
  const int minRaise = row.oldHandAmount;
  const int maxRaise = row.newHandAmount;
  // These two lines can only withdraw a permission, never grant one. With 200 to call and a
  // maximum of 150, canCall becomes false; with minimum and maximum both 40, canRaise becomes
  // false.
  row.canCall = row.canCall && maxRaise >= toCall;
  row.canRaise = row.canRaise && maxRaise > minRaise;
  // The chips already bet count toward the call here: a maximum of 150 plus a bet of 50 meets a
  // call of 200, so calling takes the whole stack.
  const bool callTakesAll = SaturatingAdd(maxRaise, row.newBetAmount) <= toCall;

  _game->SetGameState(GameplayState::OngoingGame);
  // The turn is marked all-in when a call takes the stack, when the rule allows nothing else, or
  // when the raise limits leave no room, as with 40 and 40.
  onSetTurn.Raise({.playerId = row.playerId,
                   .amount = toCall,
                   .oldHandAmount = minRaise,
                   .newHandAmount = maxRaise,
                   .canCheck = row.canCheck,
                   .canRaise = row.canRaise,
                   .canCall = row.canCall,
                   .isLocalPlayerTurn = IsLocalPlayer(row.playerId),
                   .isAllIn = callTakesAll || GameUtils::IsFoldOrAllIn() || minRaise >= maxRaise});
}

void GameManager::FinishedRound(const GameEventRow& row) {
  onFinishedRound.Raise(row.oldHandAmount, row.newHandAmount, OrEmpty(Core::ReadPots(row.splitPot)).pots);
}

// A snapshot taken while the board is run out lists cards whose rows are still to come.
void GameManager::OpenCommunityCard(const GameEventRow& row) {
  // RedrawUI fills this list from the snapshot, so after a reconnection a row may name a card that
  // is already on the table.
  const bool isNew = std::ranges::find(_cardsAlreadyOpen, row.cardId) == _cardsAlreadyOpen.end();
  if (isNew) _cardsAlreadyOpen.push_back(row.cardId);
  // A repeated card is reported as kNoCard rather than skipped, so the best hands still reach the
  // listeners without the card being opened twice.
  onOpenCommunityCard.Raise(isNew ? row.cardId : Core::kNoCard, OrEmpty(Core::ReadBestHands(row.splitPot)));
}

void GameManager::CountDown(int secondsLeft) const {
  // Ticks that fall while the app is in the background are dropped, not saved up for its return.
  if (!_onBlankScreenOn) onNewGameCountdownTicked.Raise(secondsLeft);
}

void GameManager::NewGame() {
  // Lifts the pause that TableWinner sets in a Sit-and-Go, so that OnShutdownTimerChange passes
  // its ticks on again.
  _visit.gameIsInPause = false;
  if (GameUtils::isOnlineGame()) {
    _game->SetGameState(GameplayState::Distribution);
  } else if (GameUtils::IsFoldOrAllIn()) {
    // Offline the local player sits in seat 0, and under All-in-or-Fold the stack shown there goes
    // back to its starting size for each new game.
    onUpdatePlayerCoins.Raise(0, kOfflineStack);
  }
  onNewGame.Raise();
}

void GameManager::LeftGame(int playerId, const std::string& ugsID) {
  RemovePlayerId(playerId, ugsID);
  onLeftTableCompletely.Raise(playerId, GetRelativeLocalId(playerId));
}

void GameManager::OnTimerChange(int playerId, std::uint8_t timer) {
  // The screens need a real seat and a settled connection, but a table server relays the tick
  // below whatever the seat is.
  if (IsSeat(playerId) && !IsReconnecting()) onTimeTicked.Raise(playerId, timer);
  if (IsTableServer()) online().TimerTicked(timer);
}

void GameManager::OnShutdownTimerChange(int newValue) {
  if (!_visit.gameIsInPause) onShutdownTimerTicked.Raise(newValue);
}

}  // namespace Poker
