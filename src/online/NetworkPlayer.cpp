/*
 * Runs one player object in three roles, chosen at spawn: the server checks and acts, the owning
 * client declares itself, and other clients follow along. The owner's writes to `playerId` and
 * `isReadyForGame` pass the server's filters before they reach the session and the controller.
 * Bets arrive as server calls that meet in `Bet`, which consults the open turn before it touches
 * the game. When an owner drops out a delayed removal starts, and `HandBackTo` passes the object
 * to the new connection, where `OnGainedOwnership` restores the seat.
 */
#include "online/NetworkPlayer.h"

#include "flow/AppShell.h"
#include "flow/GameManager.h"
#include "online/NetworkController.h"
#include "platform/runtime/Log.h"
#include "table/Game.h"

namespace Poker::Network {
namespace {

using Action = GameUtils::ActionStates;

constexpr int kSecondsSeatIsKept = 65;
constexpr Seconds kSeatKeptBeforeStart = 2s;
constexpr Seconds kHandBackDelay = 2s;

}  // namespace

void Player::OnSpawn() {
  Log::Info("OnNetworkSpawn IsServer {} IsClient {} IsLocalPlayer {} NetworkObjectId {} IsOwnedByServer {} IsOwner {}",
            isServer(), !isServer(), isLocalPlayer(), objectId(), ownerClientId() == Net::kServerId, isOwner());
  Log::Info("Player spawned: IsServer {} IsClient {} IsLocalPlayer {} NetworkObjectId {}", isServer(), !isServer(),
            isLocalPlayer(), objectId());
  SendTimeBackToClientClientRpc.Handle(
      [](int time) { Log::Info("SendTimeBackToClientClientRpc Client should get this {}", time); });
  if (isServer()) {
    SpawnOnServer();
  } else if (isLocalPlayer()) {
    SpawnAsOwnPlayer();
  } else {
    SpawnAsRemotePlayer();
  }
}

void Player::OnDespawn() {
  Log::Info("OnNetworkDespawn");
  if (GameSession* session = _controller.gameSession()) session->ForgetPlayerObject(*this);
}

void Player::SpawnAsOwnPlayer() {
  Log::Info("IsLocalPlayer");
  handCoins.Set(GameUtils::tableRule.buyIn);
  isReadyForGame.Set(true);
  playerId.Set(Net::Text64(_controller.GetAuthenticationID()));
  WatchNameAndAvatar();
  _controller.CacheLocalPlayer(*this);
}

void Player::SpawnAsRemotePlayer() {
  Log::Info("Cache Remote Player");
  WatchNameAndAvatar();
  // The id may already be there when the object spawns, and then no change would follow to wait
  // for. So the value is tested first, and the subscription is only for an id still to come.
  if (!playerId.value().empty()) return _controller.CacheRemotePlayer(*this);
  _subscriptions += playerId.onValueChanged.Subscribe([this](auto&&...) { _controller.CacheRemotePlayer(*this); });
}

void Player::WatchNameAndAvatar() {
  _subscriptions += playerName.onValueChanged.Subscribe(this, &Player::OnPlayerNameChanged);
  _subscriptions += playerAvatarId.onValueChanged.Subscribe(this, &Player::OnPlayerAvatarIdChanged);
}

void Player::OnPlayerNameChanged(const Net::Text64& previousValue, const Net::Text64& newValue) {
  Log::Info("OnPlayerNameChanged> previousValue: {}; newValue: {}", previousValue.str(), newValue.str());
  playerNameSet ? Log::Info("playerNameSet: {}", playerNameSet) : NoteFirstChange(playerNameSet);
}

void Player::OnPlayerAvatarIdChanged(int previousValue, int newValue) {
  Log::Info("OnPlayerAvatarIdChanged> previousValue: {}; newValue: {}", previousValue, newValue);
  playerAvataridSet ? Log::Info("playerAvataridSet: {}", playerAvataridSet) : NoteFirstChange(playerAvataridSet);
}

void Player::NoteFirstChange(bool& isSet) {
  isSet = true;
  // The slot is emptied before the call because `waiting` may fill it again. If the name arrives
  // first, `OnSeatIdChanged` runs, finds the avatar still missing and stores itself once more; the
  // avatar's first change then completes the seating. Clearing the slot after the call would lose
  // that second wait.
  if (const auto waiting = std::exchange(WaitForNameAndAvaterToBeSet, nullptr)) waiting();
}

void Player::OnSeatIdChanged() {
  if (!playerNameSet || !playerAvataridSet) {
    WaitForNameAndAvaterToBeSet = [this] { OnSeatIdChanged(); };
  } else if (isLocalPlayer()) {
    // The local seat is passed counted from one and a remote seat from zero: `seatId` 3 goes out
    // as 4 here, but as 3 below.
    GameManager::instance->AssignLocalSeat(seatId.value() + 1);
  } else {
    GameManager::instance->AssignRemoteSeat(seatId.value(), playerName.value().str(), playerAvatarId.value(),
                                            handAmount.value(), playerId.value().str());
  }
}

void Player::SpawnOnServer() {
  // Taken from the server's own guest records, so that the id the owner writes later can be
  // checked against it.
  _account = _controller.guests().AccountOf(ownerClientId());
  // Each can therefore change only once. Readiness that could be taken back would hold up every next hand.
  playerId.AcceptOnly([this](const Net::Text64& id) { return id.str() == _account; });
  isReadyForGame.AcceptOnly([](bool ready) { return ready; });
  _subscriptions +=
      playerId.onValueChanged.Subscribe([this](auto&&...) { _controller.gameSession()->AssignedId(*this); });
  _subscriptions += isReadyForGame.onValueChanged.Subscribe([this](bool, bool isReady) {
    Log::Info("Status Changed: {}", isReady);
    _controller.PlayerReadyForGame(ownerClientId());
  });

  AskForTimeServerRpc.Handle([this](Net::ClientId, int time) {
    Log::Info("AskForTimeServerRpc server should get this {}", time);
    SendTimeBackToClientClientRpc(GameSession::CalculateTimerInServerGS(time));
  });
  // The sender's id can be ignored in these handlers, since the contract grants the calls to the
  // owner alone. Whether the action fits the moment is left to `Bet`.
  OnCalledServerRpc.Handle([this](Net::ClientId) { Bet(Action::Call); });
  OnCheckServerRpc.Handle([this](Net::ClientId) { Bet(Action::Check); });
  OnRasiedServerRpc.Handle([this](Net::ClientId, int amt) { Bet(Action::Raise, amt); });
  OnFoldedServerRpc.Handle([this](Net::ClientId) { Bet(Action::Fold); });
  OnAllInServerRpc.Handle([this](Net::ClientId) { Bet(Action::AllIn); });

  _controller.gameSession()->Expect(*this);
}

void Player::Bet(Action action, int raiseAmount) const {
  Core::Game* game = GameManager::instance->game();
  // A turn closes with its first action, which is what keeps a second one out.
  const auto turn = game != nullptr ? game->openTurn() : std::nullopt;
  // An action that does not fit is dropped without a reply. While seat 2 has the turn, a call from
  // the object at seat 3 ends here, as does a raise to an amount that the turn does not offer.
  if (!turn || turn->seatId != seatId.value() || !turn->Offers(action, raiseAmount)) return;
  switch (action) {
    case Action::Call:
      return game->OnCall();
    case Action::Check:
      return game->OnCheck();
    case Action::Raise:
      return game->OnRaise(raiseAmount);
    case Action::Fold:
      return game->OnFold();
    case Action::AllIn:
      return game->OnAllIn();
    case Action::None:
      return;
  }
}

void Player::OnGainedOwnership() {
  if (!isLocalPlayer()) return Log::Info("Server gained ownership of player");
  // A player who left on purpose is not drawn back into the table by a late handover.
  if (_controller.isManualDisconnect()) return;

  GameManager& flow = *GameManager::instance;
  Log::Info("OnGainedOwnership {} seatId {}", flow.localId(), seatId.value());
  // The seat is unknown after a restart of the app, and out of date when a new hand has renumbered it meanwhile.
  if (flow.localId() != seatId.value()) {
    // With `localId` 4 and `seatId` 3, the flow controller is given 4, counted from one, and the
    // shell 3.
    flow.AssignLocalSeat(seatId.value() + 1);
    if (!flow.isViewMode()) _controller.shell().AssignLocalPlayer(seatId.value());
  }
  _controller.ReconnectedToRoom();
  _controller.CacheLocalPlayer(*this);
}

void Player::OnLostOwnership() { Log::Info("OnLostOwnership"); }

void Player::DisconnectedFromGame() {
  Log::Info("Start the count down to disconnect");
  CountdownToCompleteRemoval();
}

void Player::DisconnectedFromGamePreGame() {
  Log::Info("DisconnectedFromGamePreGame");
  // The flag is never cleared, so a repeated report of the same departure does not schedule a
  // second removal. This delay hangs on `lifetime()` and not on `_countDownToRemoval`, so
  // `StopRemovingThePlayer` does not affect it.
  if (std::exchange(_isLeavingBeforeTheStart, true)) return;
  CallAfter(kSeatKeptBeforeStart, lifetime(), [this] {
    Log::Info("Removing {}, who left before the start", _account);
    _controller.gameSession()->OnRemoveThePlayer(_account);
  });
}

void Player::StopRemovingThePlayer() {
  Log::Info("StopRemovingThePlayer");
  _countDownToRemoval.Reset();
}

Task Player::CountdownToCompleteRemoval() {
  // Another drop begins again at 0 with the full 65 seconds, where two countdowns side by side
  // would let the older one remove the player early.
  _countDownToRemoval.Reset();
  for (int second = 0; second < kSecondsSeatIsKept; ++second) {
    Log::Info("CountdownToCompleteRemoval: {}", second);
    co_await Delay(1s, _countDownToRemoval);
  }
  _controller.gameSession()->OnRemoveThePlayer(_account);
}

Task Player::HandBackTo(Net::ClientId client) {
  // Cancels a handover still waiting, so that after two quick reconnections only the latest client
  // receives the object.
  _handBack.Reset();
  co_await Delay(kHandBackDelay, _handBack);
  manager().ChangeOwnership(*this, client);
}

}  // namespace Poker::Network
