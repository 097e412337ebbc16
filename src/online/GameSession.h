// One online table. The server spawns exactly one and runs the table through it: who is listed, who sits where, when
// the game starts, who is removed and when the server shuts down. Each phone holds a replica, which hands what arrives
// to the game flow controller.
//
// The server honours a call only for the calling connection's own account and seat.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/AssetsCollection.h"
#include "online/SessionContract.h"
#include "platform/runtime/Task.h"
#include "table/PlayerDetail.h"

namespace Poker {

class NetworkController;

namespace Network {
class Player;
}

class GameSession final : public SessionContract {
 public:
  using PlayerObjects = std::map<std::string, Network::Player*>;
  using PlayerList = std::vector<Network::Player*>;

  explicit GameSession(NetworkController& controller) : _controller(controller) {}

  bool IfGameAlreadyStarted() const { return gameStarted.value(); }
  // On the server: the players who have arrived, whether they are connected now or away.
  int playerObjectCount() const { return static_cast<int>(_playerObjects.size()); }
  bool IsListed(const std::string& account) const { return players.Contains(Net::Text64(account)); }
  // By account. On the server: the players who are registered and have announced themselves. On a phone: the others.
  const PlayerObjects& playerObjects() const { return _playerObjects; }
  void CachePlayerObject(const std::string& account, Network::Player& player);
  // Every player object calls this when it despawns.
  void ForgetPlayerObject(const Network::Player& player);
  void GetLatestState() const;

  // ---- A phone (GameSessionClient.cpp)

  void OnForceStartPrivateGame() { ForceStartPrivateGameServerRpc(); }
  void FetchGameData() { FetchGameDataServerRpc(); }
  void AddFunds(int localId, int amount) { AddFundsServerRpc(localId, amount); }
  void SendPresetChat(int playerId, int index) { SendPresetChatServerRpc(playerId, index); }
  void SendTextChat(int playerId, const std::string& chatData) {
    SendTextChatServerRpc(playerId, Net::Text512(chatData));
  }
  // Leaves the table for good.
  void RemoveCompletely(const Net::Text64& playerId);

  // When `timerTicker` last rose, in unscaled time.
  Duration lastHeartbeat{};

  // ---- The server: admission (GameSessionAdmission.cpp)

  // A player object has spawned. Its account is dropped unless it is registered, announced and ready in good time.
  Task Expect(Network::Player& player);
  // The object has announced its account; it is seated as soon as that is registered.
  Task AssignedId(Network::Player& clientPlayer);
  // Tells the client of `playerId` who sits where.
  void AssignSeatToPlayers(const PlayerList& onlinePlayers, const std::string& playerId);

  // ---- The server: starting hands (GameSessionStart.cpp)

  // The player objects in order of seat: at once when every listed account has a ready one, otherwise when they have.
  Task GetActivePlayers(std::function<void(const PlayerList&)> callback);
  // Sends a hand's seat list. Its places are the seats from now on.
  void OnStartGameForOnlinePlayers(const std::vector<Core::PlayerDetail>& playerList, RuleMode ruleMode);
  void RestartTheGameOnServer();
  void StopTimerForAutostartGameOnServer() { _autoStartOnServer.Reset(); }

  // The computer players that fill up a random table at its start.
  std::vector<AIPlayerProfile> fakePlayers;

  // ---- The server: relaying the game (GameSessionRelay.cpp)

  void RaiseGameEvent(const Core::GameEventRow& row);
  void TimerTicked(std::uint8_t timer) { roundTimer.Set(timer); }
  // The square of `time`, wrapping around: something to ask for when testing the connection.
  static int CalculateTimerInServerGS(int time);

  // ---- The server: leaving and shutting down (GameSessionLeaving.cpp)

  void OnPlayerDisconnected(Net::ClientId clientID);
  void OnRemoveThePlayer(std::string playerId);
  void ShutdownServerImmediately();
  void StopShutingRoutine() { _serverShutingRoutine.Reset(); }

 private:
  struct Registration {
    std::string playerName;
    int avatarIndex = 0;
    std::string account;
    int seatId = Core::kNoSeat;
    Net::ClientId clientId = 0;  // The account's latest connection.
    std::string sessionId;
  };

  struct VacantSeat {
    int seatId = Core::kNoSeat;
    bool replacesLeftPlayer = false;
  };

  // How long a step that waits for a player pauses before it looks again.
  static constexpr Duration kRetryInterval = 2s;

  // GameSession.cpp
  void OnSpawn() override;
  void OnDespawn() override;
  void OnGainedOwnership() override;
  void OnLostOwnership() override;
  void InitServer();
  bool IsCaller(Net::ClientId caller, const std::string& account) const;
  bool IsCallersSeat(Net::ClientId caller, int seatId) const;
  Registration* FindRegistration(const std::string& account);
  Network::Player* FindPlayerObject(const std::string& account) const;

  // GameSessionClient.cpp
  void InitClient();
  void HandleStartCalls();
  void HandleTableCalls();
  Task Join();
  void OnLatePlayerData(const LatePlayerData& late) const;
  void OnLatestGameData(const std::string& gameData, const std::string& notInGame);
  void OnSeatNotice(const SeatNotice& notice) const;

  // GameSessionAdmission.cpp
  void Register(const JoinRequest& request);
  void GiveBackOwnershipToPlayer(const std::string& playerID, Net::ClientId newClientID);
  bool IsSeatFree(int seatId) const;
  static VacantSeat GetFirstVacantSeat();
  // Calls back only when a seat is vacant.
  static void GetFirstVacantSeatv2(const std::function<void(VacantSeat)>& callback);
  void SeatAsInactive(const Registration& record, VacantSeat seat);
  void AdmitPlayerObject(Network::Player& player, const Registration& record);
  void SeatInPrivateLobby(Network::Player& player);

  // GameSessionStart.cpp
  void OnPlayerArrived(Network::Player& player);
  void StartTimerForAutostartGameOnServer();
  Task CheckingTimeoutForAutostartGame();
  Task StartPrivateGameWhenPossible();
  void ForceStartGame(int count, int fakePlayerCount);
  void AddFakePlayer(const std::string& playerName, int avatarId);
  void StartGame(int count);
  void ResumePausedGame();
  std::optional<PlayerList> ReadyPlayers() const;

  // GameSessionRelay.cpp
  void UpdateNetworkGameState(const Core::GameEventRow& row);
  void HandleRelayedCalls();
  void SendLatestGameData();
  static std::string GetAdditionalPlayersNotInCurrentGame();

  // GameSessionLeaving.cpp
  Task DropOut(std::string account, bool duringGame);
  bool Unlist(const std::string& account);
  void FreeSeatOf(const std::string& account);
  Task ShutdownServerInAWhile();
  Task AutoShutdownServerCountdown();
  void ShutEdgegapServer();

  NetworkController& _controller;
  std::vector<Registration> _playerDetails;  // One per listed account, in the same order.
  PlayerObjects _playerObjects;
  PlayerObjects _spawnedPlayers;  // Server: every player object by its approved account, announced or not.
  bool _hasSentSeatList = false;  // Until then a newcomer still makes it into the first hand.
  CancellationSource _autoStartOnServer;
  CancellationSource _privateStartRequest;
  CancellationSource _autoShutdownRoutine;
  CancellationSource _serverShutingRoutine;
  Subscriptions _subscriptions;
};

}  // namespace Poker
