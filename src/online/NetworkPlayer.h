// The player object of one account at an online table. The server spawns it for a newly admitted client, who owns it
// and bets through it. It outlives its owner's connection: getting it back is how a client knows it has reconnected.
#pragma once

#include <functional>
#include <string>

#include "foundation/GameUtils.h"
#include "online/PlayerContract.h"
#include "platform/runtime/Task.h"

namespace Poker {

class NetworkController;

namespace Network {

class Player final : public PlayerContract {
 public:
  explicit Player(NetworkController& controller) : _controller(controller) {}

  // ---- The owning client

  void OnCalled() { OnCalledServerRpc(); }
  void OnCheck() { OnCheckServerRpc(); }
  // `amt` is the new total bet; 0 calls.
  void OnRaised(int amt) { OnRasiedServerRpc(amt); }
  void OnFolded() { OnFoldedServerRpc(); }
  void OnAllIn() { OnAllInServerRpc(); }

  // ---- Any client

  // Hands this object's seat to the game flow controller, as soon as name and avatar have arrived. Not subscribed to
  // `seatId`: a table learns its seats from the session's messages.
  void OnSeatIdChanged();

  // Whether each has changed at least once in this process.
  bool playerNameSet = false;
  bool playerAvataridSet = false;

  // ---- The server

  // The account that the owner was approved with. Unlike `playerId`, it is known from the spawn on.
  const std::string& account() const { return _account; }

  // The owner dropped out of a running game, and is removed unless it is back in time.
  void DisconnectedFromGame();
  // The owner dropped out before the start, and is removed shortly.
  void DisconnectedFromGamePreGame();
  void StopRemovingThePlayer();
  // Passes the object to the account's new connection, once that has had time to take in the table.
  Task HandBackTo(Net::ClientId client);

 private:
  void OnSpawn() override;
  void OnDespawn() override;
  void OnGainedOwnership() override;
  void OnLostOwnership() override;

  void SpawnAsOwnPlayer();
  void SpawnAsRemotePlayer();
  void SpawnOnServer();
  void WatchNameAndAvatar();
  void OnPlayerNameChanged(const Net::Text64& previousValue, const Net::Text64& newValue);
  void OnPlayerAvatarIdChanged(int previousValue, int newValue);
  void NoteFirstChange(bool& isSet);
  void Bet(GameUtils::ActionStates action, int raiseAmount = 0) const;
  Task CountdownToCompleteRemoval();

  NetworkController& _controller;
  std::string _account;
  bool _isLeavingBeforeTheStart = false;
  std::function<void()> WaitForNameAndAvaterToBeSet;
  CancellationSource _countDownToRemoval;
  CancellationSource _handBack;
  Subscriptions _subscriptions;
};

}  // namespace Network
}  // namespace Poker
