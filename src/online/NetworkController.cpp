// What the controller does in both roles.
#include "online/NetworkController.h"

#include "flow/AppShell.h"
#include "online/MatchMaker.h"
#include "online/PrivateLobbyController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"

namespace Poker {

void NetworkController::OnCreate() {
  _privateLobbyController = &sceneObject().Add<PrivateLobbyController>(_shell, _backend);
  _matchMaker = &sceneObject().Add<MatchMaker>(*this);

  _networkManager.playerFactory = [this] { return std::make_unique<Network::Player>(*this); };
  _networkManager.replicaFactories = {
      {Network::Player::kTypeName, _networkManager.playerFactory},
      {GameSession::kTypeName, [this] { return std::make_unique<GameSession>(*this); }},
  };
}

void NetworkController::OnDestroy() { Disconnect(); }

void NetworkController::CacheGameSession(GameSession& session) {
  StopServerDisconnectCheck();
  _gameSession = &session;
}

void NetworkController::CacheLocalPlayer(Network::Player& player) {
  Log::Info("cached local player");
  _localPlayer = &player;
  _locaPlayerID = player.ownerClientId();
  disconnectedFromTheGame = false;
}

void NetworkController::CacheRemotePlayer(Network::Player& remotePlayer) const {
  if (_gameSession) _gameSession->CachePlayerObject(remotePlayer.playerId.value().str(), remotePlayer);
}

std::string NetworkController::GetAuthenticationID() const { return _shell.accountID(); }

void NetworkController::Disconnect() {
  StopCheckingHeartbeat();
  try {
    _networkManager.Shutdown();
  } catch (const std::exception& error) {
    Log::Info("Exception: {}", error.what());
  }
}

}  // namespace Poker
