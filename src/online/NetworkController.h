// The one component through which the game drives the network objects, in both roles of the program. On a phone it
// connects to a table server, watches its heartbeat and reconnects when it is lost. On a table server it spawns the
// session and decides who is let in.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/GameInfo.h"
#include "online/GameSession.h"
#include "online/GuestList.h"
#include "online/NetworkPlayer.h"
#include "platform/net/NetworkManager.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Task.h"

namespace Poker {

class AppShell;
class MatchMaker;
class PrivateLobbyController;

namespace Sdk {
class Backend;
}

class NetworkController final : public Singleton<NetworkController> {
 public:
  // Whether the client is under way (not yet whether it is approved), and the room text it was started with.
  using ConnectedCallback = std::function<void(bool started, const std::string& roomCode)>;

  // Adds the match maker and the private lobby to its own scene object. Both arguments must outlive it.
  NetworkController(AppShell& shell, Sdk::Backend& backend) : _shell(shell), _backend(backend) {}

  AppShell& shell() const { return _shell; }
  Net::NetworkManager& networkManager() { return _networkManager; }
  Net::Endpoint& transport() { return _networkManager.endpoint; }
  MatchMaker& matchMaker() const { return *_matchMaker; }
  PrivateLobbyController& privateLobbyController() const { return *_privateLobbyController; }
  // Null while there is none.
  GameSession* gameSession() const { return _gameSession.get(); }
  Network::Player* localPlayer() const { return _localPlayer.get(); }
  Net::ClientId locaPlayerID() const { return _locaPlayerID; }

  // The network objects report here as they spawn.
  void CacheGameSession(GameSession& session);
  void CacheLocalPlayer(Network::Player& player);
  void CacheRemotePlayer(Network::Player& remotePlayer) const;
  std::string GetAuthenticationID() const;

  // Shuts the networking down.
  void Disconnect();

  // ---- A phone (NetworkControllerClient.cpp)

  // `roomCode` is the server's deployment tag. A refusal, or a server that does not answer, is reported later through
  // MatchMaker::onFailedToLoadGame. Does nothing while connected, or once the player has left.
  void StartClient(const std::string& ipaddess, std::uint16_t port, const std::string& roomCode,
                   const ConnectedCallback& onConnectedToServer);
  // The player leaves: losing the connection means nothing any more. It stays up until Disconnect.
  void DisconnectingManually();
  void ResetManualDisconnectionFlag() { _isManualDisconnect = false; }
  bool isManualDisconnect() const { return _isManualDisconnect; }
  void StartCheckingHeartBeat();
  void StopServerDisconnectCheck() { _serverDisconnectCheck.Stop(); }
  // The player object is back: asks for the table as it stands.
  void ReconnectedToRoom();
  // Ends the table and tells the player why; the dialog's button leads to the main menu.
  void LeaveWithDialog(const std::string& header, const std::string& message);

  // From regaining the player object until the snapshot has arrived; table events are dropped meanwhile.
  bool isReconnecting = false;
  // From losing the server until there is a player object again.
  bool disconnectedFromTheGame = false;

  // ---- A table server (NetworkControllerServer.cpp)

  // Listens at `transport()` and spawns the session. False when the port cannot be had.
  Async<bool> StartAServer();
  const GuestList& guests() const { return _guests; }
  // Ends once there is a session to decide connection requests by.
  Async<void> ApproveConnectWhenReady();
  void PlayerReadyForGame(Net::ClientId ownerClientId) const;
  // Takes the account off the guest list and ends its connection.
  void Dismiss(const std::string& account, const std::string& reason);
  // Makes the next listed account the private table's host.
  void SwitchHostUser();
  // Asks the hosting vendor to delete this server. Without an address to ask at, ends the process instead.
  Task StopEdgegapService();

  // The account that may start a private table early.
  std::string hostUserId;
  int startingNumberOfPlayers = 2;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void ListenToConnections();
  void OnClientConnectedCallback(Net::ClientId clientID);
  void OnClientDisconnectCallback(Net::ClientId clientID);

  // NetworkControllerClient.cpp
  bool StartAClient(const GameInfo& gameInfo, const std::string& ipAddress, std::uint16_t port);
  void OnServerLost();
  void CheckHeartbeat();
  void StopCheckingHeartbeat();
  void DisconnectedFromRoom();
  Task ReconnectionRoutine();
  void GiveUpReconnecting();

  // NetworkControllerServer.cpp
  void ServerStarted();
  Net::ApprovalResponse ApprovalCheck(const Net::ApprovalRequest& request);
  void LogRequest(Net::ClientId clientId, const GameInfo& info) const;
  void InitTable(const GameInfo& info);
  Net::ApprovalResponse Decide(const GameInfo& info, const Net::Bytes& secret) const;
  void ConsiderAsHost(const GameInfo& info);

  AppShell& _shell;
  Sdk::Backend& _backend;
  MatchMaker* _matchMaker = nullptr;
  PrivateLobbyController* _privateLobbyController = nullptr;
  Handle<GameSession> _gameSession;
  Subscriptions _connectionEvents;

  // A phone.
  Handle<Network::Player> _localPlayer;
  Net::ClientId _locaPlayerID = 0;
  std::optional<Net::ClientId> _connectedClientId;  // Nothing until the server has let this client in.
  bool _isManualDisconnect = false;
  bool _isTryingToReconnect = false;
  bool _startedCheckingHeartbeat = false;
  CancellationSource _heartbeatCheck;
  CancellationSource _reconnectionRoutine;
  Timer _serverDisconnectCheck;  // Runs from a restart of the client until the session is there.

  // A table server.
  bool _initTable = false;
  GuestList _guests;

  Net::NetworkManager _networkManager;
};

}  // namespace Poker
