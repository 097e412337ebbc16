// The end of a player's time at the table, and of the table server's.
#include <algorithm>

#include "flow/GameManager.h"
#include "foundation/GameUtils.h"
#include "online/GameSession.h"
#include "online/NetworkController.h"
#include "online/Refusals.h"
#include "online/hosting/HostingApi.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"

namespace Poker {
namespace {

constexpr int kEmptyTableSeconds = 65;
constexpr int kWonTableSeconds = 300;
// For a player who drops out before its object is known.
constexpr Seconds kSecondLookDelay = 3s;
// Lets the shutdown notice be resent if it gets lost.
constexpr Seconds kLastWordsDelay = 1s;

}  // namespace

void GameSession::OnPlayerDisconnected(Net::ClientId clientID) {
  Log::Info("OnPlayerDisconnected: {}; gameStarted.Value: {}", clientID, IfGameAlreadyStarted());
  const auto record = std::ranges::find(_playerDetails, clientID, &Registration::clientId);
  if (record != _playerDetails.end()) {
    DropOut(record->account, IfGameAlreadyStarted());
  } else if (const std::string account = _controller.guests().AccountOf(clientID); !IsListed(account)) {
    // It never registered, so there is no seat to keep.
    OnRemoveThePlayer(account);
  }
}

Task GameSession::DropOut(std::string account, bool duringGame) {
  if (FindPlayerObject(account) == nullptr) {
    const Net::ClientId client = FindRegistration(account)->clientId;
    co_await Delay(kSecondLookDelay, _spawnedPlayers.at(account)->lifetime());
    const bool cameBack = FindRegistration(account)->clientId != client;
    if (cameBack || FindPlayerObject(account) == nullptr) co_return;
  }
  Network::Player& player = *FindPlayerObject(account);
  if (duringGame) co_return player.DisconnectedFromGame();
  Log::Info("hostUserId: {}; playerId: {}", _controller.hostUserId, account);
  if (_controller.hostUserId == account) _controller.SwitchHostUser();
  player.DisconnectedFromGamePreGame();
}

void GameSession::OnRemoveThePlayer(std::string playerId) {
  Log::Info("Removing player from server: {}", playerId);
  for (const auto& [account, player] : _playerObjects) Log::Info("Player object: {}", account);
  const auto spawned = _spawnedPlayers.find(playerId);
  if (spawned == _spawnedPlayers.end()) return;
  Log::Info("Found the player object");

  const bool isHost = !IfGameAlreadyStarted() && _controller.hostUserId == playerId;
  // While the host is still listed, so that the next in the list takes over.
  if (isHost) _controller.SwitchHostUser();
  manager().Despawn(*spawned->second);
  const bool wasListed = Unlist(playerId);
  _controller.Dismiss(playerId, Refusals::kCannotReconnect);
  if (isHost && _controller.hostUserId == playerId) {
    // Nobody was there to take over: the role is for whoever is listed first, now or later.
    _controller.hostUserId.clear();
    _controller.SwitchHostUser();
  }
  if (wasListed) return FreeSeatOf(playerId);
  // No seat is freed, so nothing else would tell the lobby who may start the game now.
  if (isHost && playerObjectCount() > 0 && GameUtils::selectedGameMode == GameMode::OnlinePrivate) {
    ToggleStartButtonClientRpc(_controller.hostUserId, playerObjectCount());
  }
}

// False for an account that never registered.
bool GameSession::Unlist(const std::string& account) {
  const auto record = std::ranges::find(_playerDetails, account, &Registration::account);
  if (record == _playerDetails.end()) return false;
  HostingApi::DeleteSession(record->sessionId);
  _playerDetails.erase(record);
  players.Remove(Net::Text64(account));
  return true;
}

void GameSession::FreeSeatOf(const std::string& account) {
  GameManager& flow = *GameManager::instance;
  const int seatId = flow.FindSeatId(account);
  if (flow.game() != nullptr) flow.LeftTheGame(seatId);
  Log::Info("Removing him completely now: {}", seatId);
  if (!IfGameAlreadyStarted()) SendPlayerLeftClientRpc(seatId, _controller.hostUserId, playerObjectCount());

  if (!players.empty()) return;
  if (GameUtils::IsSitAndGo()) return ShutdownServerImmediately();
  ShutdownServerInAWhile();
}

Task GameSession::ShutdownServerInAWhile() {
  StopShutingRoutine();
  for (int second = 0; second < kEmptyTableSeconds; ++second) {
    if (!players.empty()) co_return;
    co_await Delay(1s, _serverShutingRoutine);
  }
  if (!players.empty()) co_return;
  Log::Info("ShutdownServerInAWhile is this called? in GameSession");
  ShutEdgegapServer();
}

Task GameSession::AutoShutdownServerCountdown() {
  _autoShutdownRoutine.Reset();
  for (int secondsLeft = kWonTableSeconds - 1; secondsLeft >= 0; --secondsLeft) {
    shutdownTimer.Set(secondsLeft);
    co_await Delay(1s, _autoShutdownRoutine);
  }
  SendServerShutdownClientRpc();
  // The clients' leaving may end the session sooner, and the process is to end either way.
  CallAfter(kLastWordsDelay, _controller.lifetime(), [&controller = _controller] {
    controller.Disconnect();
    Application::Quit();
  });
}

void GameSession::ShutdownServerImmediately() {
  Log::Info("ShutdownServerImmediately");
  ShutEdgegapServer();
}

void GameSession::ShutEdgegapServer() {
  if (!isSpawned()) return;
  _controller.Disconnect();
  _controller.StopEdgegapService();
}

}  // namespace Poker
