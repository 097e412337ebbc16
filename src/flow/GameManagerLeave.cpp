// Leaving a table, and coming into one that is running.
#include "flow/AppShell.h"
#include "flow/GameManager.h"
#include "flow/OnlineSide.h"
#include "flow/Plausibility.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "table/GameJson.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

// Time for the request to be removed to reach the server.
constexpr auto kFinalDisconnectDelay = 500ms;
// Time for one dialog to close before the next opens.
constexpr auto kDialogChangeDelay = 1s;

// The players who are not dealt in travel as a record with just the snapshot's list of seats.
std::optional<Core::GameData> ReadSnapshot(std::string_view gameData, std::string_view notInGameData) {
  std::optional<Core::GameData> data = Core::ReadGameData(gameData);
  if (!data) return std::nullopt;
  if (const auto others = Core::ReadGameData(notInGameData)) {
    data->playerStates.insert(data->playerStates.end(), others->playerStates.begin(), others->playerStates.end());
  }
  return IsPlausible(*data) ? data : std::nullopt;
}

}  // namespace

void GameManager::OnManualDisconnect() {
  StopTheCheck();
  _table.Reset();
  isViewerMode.Raise(false);
  _visit = {};
  if (_online != nullptr) {
    _online->DisconnectingManually();
    _online->CancelMatchmaking();
  }

  if (_game) _game->Dispose();
  if (!GameUtils::isOnlineGame()) _game.reset();
  ResetLocalId();

  if (_online != nullptr) {
    _online->RemoveCompletely();
    _online->OnDeleteTicket();
  }
  _finalDisconnect.Start(
      kFinalDisconnectDelay, [this] { FinishLeaving(); }, TimeBase::Unscaled);
  shell().OnManualDisconnect();
}

// A table begun within the delay runs this early, or it would lose its own connection and engine to it.
void GameManager::FinishLeaving() {
  _finalDisconnect.Stop();
  if (_online != nullptr) _online->Disconnect();
  _game.reset();
}

void GameManager::SendAway(const std::string& message) {
  OnManualDisconnect();
  AlertAndLeave(message);
}

void GameManager::OnCheckEligibilityForBuyIn(int buyIn) {
  if (PlayerPreference::coins() < buyIn) SendAwayForWantOfCoins();
}

void GameManager::OtherPlayerDidntConnect() {
  if (IsLeaving()) return;
  const std::string message = "The other player(s) couldn't connect to the game yet.";
  DialogBox::HideLoadingScreenWithoutCallback();
  if (GameUtils::IsSitAndGo()) {
    shell().OnLeaveGame(false);
    return AlertAndLeave(message);
  }

  _visit.alreadyShowedOnlyPlayerDialog = true;
  const auto onAnswer = [this](bool stay, bool cancelled) {
    if (!stay && !cancelled) shell().OnLeaveGame(true);
  };
  DialogBox::ShowDialogBox("Alert", message + " Do you want to wait or go to main menu?", "Stay", "Quit", false,
                           lifetime().Guard(onAnswer));
}

void GameManager::OnServerShutdown() {
  if (IsLeaving()) return;
  OnManualDisconnect();
  if (!DialogBox::isShowingDialog()) return ShowDialogOnServerShutdown();
  DialogBox::ForceHideDialogBoxWithoutCallback();
  CallAfter(
      kDialogChangeDelay, _table, [this] { ShowDialogOnServerShutdown(); }, TimeBase::Unscaled);
}

void GameManager::ShowDialogOnServerShutdown() { AlertAndLeave("Server has been shutdown."); }

void GameManager::OnHostDisconnectedFromGame() { SendAway("Host has disconnected from the game."); }

void GameManager::JoinedLate() {
  if (IsLeaving()) return;
  _seating.onJoinedLateFlag = true;
  _seating.onStartGameWasCalled = false;
  shell().OnJoinedLate();
  CreateGame(0);
}

void GameManager::ReconnectingStatus(bool /*status*/) { DialogBox::ShowLoadingScreen("Reconnecting", false); }

void GameManager::ParseLatestGameData(std::string_view gameData, std::string_view notInGameData) {
  if (IsLeaving()) return;
  online().setIsReconnecting(false);
  if (const auto snapshot = ReadSnapshot(gameData, notInGameData)) return RedrawUI(*snapshot);
  DialogBox::HideLoadingScreenWithoutCallback();
  SendAway("Something went wrong.");
}

void GameManager::RedrawUI(const Core::GameData& data) {
  if (!_game) {
    // The app was started anew: the player is back in a game that they have already paid for.
    JoinedLate();
    _seating.onJoinedLateFlag = false;
    _seating.alreadyShowedDialog = true;
    _visit.alreadyCutCoins = true;
  }
  // The seats may have been renumbered while the client was away.
  for (const GameUtils::PlayerState& seat : data.playerStates) {
    if (IsLocalAccount(seat.ugsId)) _localId = seat.seatId;
  }
  _allWinners.clear();
  _cardsAlreadyOpen = data.cCards;
  if (GameUtils::isOnlineGame()) _game->SetGameState(data.gameplayState);
  onFetchedGameData.Raise(data);
}

void GameManager::ResetFlagForReconnection() {
  ResetLocalId();
  online().Disconnect();
}

}  // namespace Poker
