// What the controller does in both roles.
#include "online/NetworkController.h"

#include <utility>

#include "flow/AppShell.h"
#include "foundation/GameUtils.h"
#include "online/MatchMaker.h"
#include "online/PrivateLobbyController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"

namespace Poker {

// matchMaker() and privateLobbyController() dereference the pointers set here, so neither may be
// called before this has run.
void NetworkController::OnCreate() {
  _privateLobbyController = &sceneObject().Add<PrivateLobbyController>(_shell, _backend);
  _matchMaker = &sceneObject().Add<MatchMaker>(*this);

  _networkManager.playerFactory = [this] { return std::make_unique<Network::Player>(*this); };
  // The player type shares the factory set above, so a player is bound to this controller
  // whichever way it is made.
  _networkManager.replicaFactories = {
      {Network::Player::kTypeName, _networkManager.playerFactory},
      {GameSession::kTypeName, [this] { return std::make_unique<GameSession>(*this); }},
  };
}

void NetworkController::OnDestroy() { Disconnect(); }

void NetworkController::ListenToConnections() {
  // StartAClient comes through here on each start. Without the clearing, one lost connection would
  // be handled several times.
  _connectionEvents.Clear();
  _connectionEvents += _networkManager.onClientConnected.Subscribe(this, &NetworkController::OnClientConnectedCallback);
  _connectionEvents +=
      _networkManager.onClientDisconnected.Subscribe(this, &NetworkController::OnClientDisconnectCallback);
}

void NetworkController::OnClientConnectedCallback(Net::ClientId clientID) {
  Log::Info("On Client Connected {}", _networkManager.isServer());
  if (_networkManager.isServer()) {
    Log::Info("OnClientConnectedCallback {} {}", clientID, _guests.size());
    if (std::cmp_equal(_guests.size(), GameUtils::maxPlayers)) Log::Info("Starting Multiplayer in editor");
    return;
  }
  Log::Info("Connected LocalClientId to the server. {}", clientID);
  // OnServerLost reads this to tell a connection that was lost from one that was never made.
  _connectedClientId = clientID;
}

void NetworkController::OnClientDisconnectCallback(Net::ClientId clientID) {
  Log::Info("OnClientDisconnectCallback {}; networkManager.DisconnectReason: {}", clientID,
            _networkManager.disconnectReason());
  // For a client the only connection that can end is the one to the server, so the id is not
  // looked at.
  if (!_networkManager.isServer()) return OnServerLost();
  Log::Info("Player detected Reason: {}", _networkManager.disconnectReason());
  if (_gameSession) _gameSession->OnPlayerDisconnected(clientID);
}

void NetworkController::CacheGameSession(GameSession& session) {
  // The session has arrived, so the 10 second limit set by ReconnectionRoutine must not run out
  // and throw the player off the table.
  StopServerDisconnectCheck();
  _gameSession = &session;
}

void NetworkController::CacheLocalPlayer(Network::Player& player) {
  Log::Info("cached local player");
  _localPlayer = &player;
  _locaPlayerID = player.ownerClientId();
  // Ends the state that DisconnectedFromRoom began: having a player object again is what counts as
  // being back.
  disconnectedFromTheGame = false;
}

void NetworkController::CacheRemotePlayer(Network::Player& remotePlayer) const {
  if (_gameSession) _gameSession->CachePlayerObject(remotePlayer.playerId.value().str(), remotePlayer);
}

std::string NetworkController::GetAuthenticationID() const { return _shell.accountID(); }

void NetworkController::Disconnect() {
  // Stopped before the shutdown, as a check that fired later would take the silence of a closed
  // connection for a lost server.
  StopCheckingHeartbeat();
  Log::Info("It goes here and the flag is set to :{}", _isManualDisconnect);
  // A failing shutdown is only logged, because OnDestroy must finish and DisconnectedFromRoom must
  // still go on to its reconnection.
  try {
    _networkManager.Shutdown();
  } catch (const std::exception& error) {
    Log::Info("Exception: {}", error.what());
  }
}

}  // namespace Poker
