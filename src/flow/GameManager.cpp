// The component's life, and what all its topics share.
#include "flow/GameManager.h"

#include <array>
#include <stdexcept>

#include "flow/AppShell.h"
#include "flow/OnlineSide.h"
#include "foundation/GameUtils.h"
#include "platform/sdk/TimeService.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

constexpr auto kBlankScreenLinger = 1s;

}  // namespace

void GameManager::OnCreate() { GameUtils::tableRule = kNoTableRule; }

void GameManager::OnDestroy() {
  _table.Cancel();
  for (Timer* timer : {&_delayChecks, &_finalDisconnect, &_blankScreenEnd}) timer->Stop();
  _game.reset();
}

void GameManager::OnApplicationPause(bool paused) {
  _onBlankScreenOn = paused;
  if (paused) {
    _blankScreenEnd.Stop();
    onToggleBlankScreen.Raise(true);
  } else {
    _blankScreenEnd.Start(kBlankScreenLinger, [] { onToggleBlankScreen.Raise(false); });
  }
}

void GameManager::OnApplicationQuit() {
  if (_game) _game->Dispose();
}

AppShell& GameManager::shell() const {
  if (_shell == nullptr) throw std::logic_error("GameManager has been given no app shell");
  return *_shell;
}

OnlineSide& GameManager::online() const {
  if (_online == nullptr) throw std::logic_error("GameManager has been given no online side");
  return *_online;
}

bool GameManager::IsOnlineClient() { return GameUtils::isOnlineGame() && !GameUtils::isServer; }

bool GameManager::IsTableServer() { return GameUtils::isOnlineGame() && GameUtils::isServer; }

bool GameManager::IsReconnecting() const { return GameUtils::isOnlineGame() && online().isReconnecting(); }

bool GameManager::HasSessionStarted() const { return _online != nullptr && _online->IfGameAlreadyStarted(); }

bool GameManager::IsLocalPlayer(int playerId) const {
  return GameUtils::selectedGameMode == GameMode::LocalPlay || playerId == _localId;
}

// A client's engine stays silent: its rows come from the server.
void GameManager::CreateGame(int numberOfPlayers) {
  Core::Game::EventCallbacks callbacks;
  if (!IsOnlineClient()) callbacks = [this](const Core::GameEventRow& row) { GameEventCallbacks(row); };
  StopTheCheck();
  _game = std::make_unique<Core::Game>(std::move(callbacks), GameUtils::tableRule.smallBlind, numberOfPlayers);
  _timerTicks = _game->onTimerTick.Subscribe(this, &GameManager::OnTimerChange);
}

void GameManager::AlertAndLeave(const std::string& message) {
  DialogBox::ShowDialogBox("Alert", message, "OK", false,
                           lifetime().Guard([this](bool, bool) { shell().OnLeaveGame(true); }));
}

std::string GameManager::GetSetTypeInString(int type) {
  static constexpr std::array kNames = {"Royal Flush", "Straight Flush",  "Four of a Kind", "Full House", "Flush",
                                        "Straight",    "Three of a Kind", "Two Pair",       "Pair"};
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : "High Card";
}

Task GameManager::GetNetworkTime(std::function<void(DateTime)> callback) {
  const DateTime now = co_await Sdk::RequestNetworkTime();
  callback(now);
}

}  // namespace Poker
