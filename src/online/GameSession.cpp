// The session's set-up, and the look-ups that its other files share.
#include "online/GameSession.h"

#include <algorithm>

#include "online/NetworkController.h"
#include "platform/runtime/Log.h"

namespace Poker {
namespace {

constexpr Seconds kHeartbeatInterval = 1s;

}  // namespace

void GameSession::OnSpawn() {
  _subscriptions +=
      gameStarted.onValueChanged.Subscribe([](bool, bool started) { Log::Info("gameStarted: {}", started); });
  // The controller learns of the session before either set-up runs.
  _controller.CacheGameSession(*this);
  isServer() ? InitServer() : InitClient();
}

void GameSession::OnDespawn() { Log::Info("GameSession despawned"); }

void GameSession::OnGainedOwnership() { Log::Info("GameSession gained ownership"); }

void GameSession::OnLostOwnership() { Log::Info("GameSession lost ownership"); }

// Each handler here compares the account named in the message with the connection that sent it,
// since the message alone could name anybody's. A call that does not match is dropped without a
// reply.
void GameSession::InitServer() {
  _subscriptions +=
      players.onValueChanged.Subscribe([this](auto&&...) { Log::Info("Listed players: {}", players.size()); });
  JoinedServerSuccessfullyServerRpc.Handle([this](Net::ClientId caller, const JoinRequest& request) {
    if (IsCaller(caller, request.playerID.str()) && request.clientID == caller) Register(request);
  });
  RequestOwnershipServerRpc.Handle([this](Net::ClientId caller, const std::string& account, Net::ClientId client) {
    if (IsCaller(caller, account) && client == caller) GiveBackOwnershipToPlayer(account, client);
  });
  InformServerAboutFailureServerRpc.Handle([this](Net::ClientId caller, const std::string& account) {
    // The listing check makes a repeated report harmless once the account has been taken off the
    // list.
    if (IsCaller(caller, account) && IsListed(account)) DropOut(account, false);
  });
  ForceStartPrivateGameServerRpc.Handle([this](Net::ClientId caller) {
    if (IsCaller(caller, _controller.hostUserId)) StartPrivateGameWhenPossible();
  });
  OnRemoveCompletetlyServerRpc.Handle([this](Net::ClientId caller, const Net::Text64& account) {
    if (IsCaller(caller, account.str())) OnRemoveThePlayer(account.str());
  });
  HandleRelayedCalls();

  const auto beat = [this] { timerTicker.Set(timerTicker.value() + 1); };
  // The first beat goes out at once instead of after the first interval.
  beat();
  CallRepeating(kHeartbeatInterval, kHeartbeatInterval, lifetime(), beat);
  ShutdownServerInAWhile();
}

bool GameSession::IsCaller(Net::ClientId caller, const std::string& account) const {
  return _controller.guests().ClientOf(account) == caller;
}

// Goes from connection to account to player object, so a caller whose object is not cached yet has
// no seat and gets false.
bool GameSession::IsCallersSeat(Net::ClientId caller, int seatId) const {
  const Network::Player* player = FindPlayerObject(_controller.guests().AccountOf(caller));
  return player != nullptr && player->seatId.value() == seatId;
}

// The pointer leads into a vector: adding or removing a registration can invalidate it, so it must
// not be kept across such a change. Null when the account is not registered.
GameSession::Registration* GameSession::FindRegistration(const std::string& account) {
  const auto found = std::ranges::find(_playerDetails, account, &Registration::account);
  return found == _playerDetails.end() ? nullptr : &*found;
}

Network::Player* GameSession::FindPlayerObject(const std::string& account) const {
  const auto found = _playerObjects.find(account);
  return found == _playerObjects.end() ? nullptr : found->second;
}

void GameSession::CachePlayerObject(const std::string& account, Network::Player& player) {
  // emplace keeps an existing entry, so a new object for the same account is stored only after the
  // old one has been forgotten.
  _playerObjects.emplace(account, &player);
}

void GameSession::ForgetPlayerObject(const Network::Player& player) {
  // Compares addresses and not accounts, so a newer object under the same account survives. Both
  // maps hold plain pointers, which would dangle if a despawned object stayed in either.
  const auto isThatOne = [&](const auto& entry) { return entry.second == &player; };
  std::erase_if(_playerObjects, isThatOne);
  std::erase_if(_spawnedPlayers, isThatOne);
}

void GameSession::GetLatestState() const { Log::Info("Getting Latest State"); }

}  // namespace Poker
