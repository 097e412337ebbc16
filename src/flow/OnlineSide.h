// What the game flow needs of online play: the matchmaker, the connection and the table session behind one front.
// Every operation tolerates an absent connection, session or player object, and then does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/AssetsCollection.h"
#include "foundation/GameModes.h"
#include "table/GameEvent.h"
#include "table/PlayerDetail.h"

namespace Poker {

// The replicated values of a network player that a seat is filled from.
struct OnlinePlayer {
  std::string playerId{};  // The account.
  std::string playerName{};
  int playerAvatarId = 0;
  int handAmount = 0;
  bool isActive = true;
};

class OnlineSide {
 public:
  using FoundCallback = std::function<void(bool success)>;
  using ConnectedCallback = std::function<void(bool connected, const std::string& roomText)>;
  using PlayersCallback = std::function<void(const std::vector<OnlinePlayer>&)>;

  virtual ~OnlineSide() = default;

  // ---- Client: finding a table. The first callback reports the search for a server, the second the connection to it,
  // with the server's tag as the room text.

  virtual void JoinOnlineRandom(int smallBlind, RuleMode ruleMode, FoundCallback onJoinedOnlineRoom,
                                ConnectedCallback onConnectedToServer) = 0;
  virtual void CreateRoom(const std::string& roomCode, int smallBlind, RuleMode ruleMode, FoundCallback onCreatedRoom,
                          ConnectedCallback onConnectedToServer) = 0;
  virtual void JoinRoom(const std::string& roomCode, FoundCallback onJoinedRoom,
                        ConnectedCallback onConnectedToServer) = 0;
  virtual void ResetManualDisconnectionFlag() = 0;

  // ---- Client: leaving, in the order of the calls. They are made at every leave, of an offline table too.

  // Stops reconnecting and watching the server, and clears `isReconnecting`. The connection stays up.
  virtual void DisconnectingManually() = 0;
  // Cancels the matchmaking, deletes the player's hosting session, resets the match maker's flags and cancels the
  // hosting client's polling.
  virtual void CancelMatchmaking() = 0;
  // While connected: asks the server to remove the local player for good.
  virtual void RemoveCompletely() = 0;
  virtual void OnDeleteTicket() = 0;
  // Shuts the networking down: half a second after the others, or as soon as the next table is set up.
  virtual void Disconnect() = 0;

  // ---- Client: at the table

  // From regaining the seat until the snapshot has arrived.
  virtual bool isReconnecting() const = 0;
  virtual void setIsReconnecting(bool isReconnecting) = 0;
  // There is a session, and its game has started.
  virtual bool IfGameAlreadyStarted() const = 0;

  virtual void OnCalled() = 0;
  virtual void OnCheck() = 0;
  virtual void OnRaised(int amt) = 0;
  virtual void OnFolded() = 0;
  virtual void OnAllIn() = 0;
  virtual void AddFunds(int localId, int amount) = 0;
  virtual void SendPresetChat(int playerId, int index) = 0;
  virtual void SendTextChat(int playerId, const std::string& chatData) = 0;
  virtual void ForceStartGameByPlayer() = 0;
  // Debug.
  virtual void GetLatestState() = 0;

  // ---- Table server

  // The session's players sorted by seat: at once when all are ready, otherwise as soon as they are.
  virtual void GetActivePlayers(PlayersCallback callback) = 0;
  // The computer players that fill up a random table at its start.
  virtual std::vector<AIPlayerProfile> fakePlayers() const = 0;
  // Sends the seat list of the next hand to the clients. Seats are numbered by their place in it, and the engine is
  // seated from it as soon as this returns, so the player objects and registrations must take their seats from it too.
  virtual void OnStartGame(const std::vector<Core::PlayerDetail>& playerList, RuleMode ruleMode) = 0;
  virtual void RaiseGameEvent(const Core::GameEventRow& row) = 0;
  virtual void TimerTicked(std::uint8_t timer) = 0;
  virtual void RestartTheGameOnServer() = 0;
  virtual void ShutdownServerImmediately() = 0;
};

}  // namespace Poker
