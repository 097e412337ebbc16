// A table server's start, and its decision on each connection request.
#include <algorithm>

#include "flow/SeatList.h"
#include "foundation/GameUtils.h"
#include "foundation/JSONHelper.h"
#include "online/NetworkController.h"
#include "online/Refusals.h"
#include "online/hosting/HostingApi.h"
#include "platform/net/Dns.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Settings.h"
#include "platform/sdk/Backend.h"

namespace Poker {
namespace {

// Leaves room in 32 bits for a pot of two hundred buy-ins.
constexpr int kHighestStake = 10'000'000;
// Checked before the payload is copied and parsed, so an oversized request costs next to nothing.
constexpr std::size_t kLongestPayload = 4096;
// How long a private table waits for its creator before somebody else is made host.
constexpr Seconds kHostCheckDelay = 6s;

bool IsPlayable(const GameInfo& info) {
  // Zero and negative stakes fail here. At the upper limit, 200 buy-ins make 2,000,000,000, still
  // below the 2,147,483,647 that a signed 32-bit number can hold.
  const auto isStake = [](int coins) { return coins > 0 && coins <= kHighestStake; };
  const bool isOnline = info.gameMode == GameMode::OnlineRandom || info.gameMode == GameMode::OnlinePrivate;
  const bool isPoker = info.ruleMode >= RuleMode::TexasHoldEm && info.ruleMode <= RuleMode::SitAndGo;
  // An account that its fixed text would cut could pass for another.
  const bool hasAccount = !info.userID.empty() && Net::Text64(info.userID).str() == info.userID;
  return isOnline && isPoker && hasAccount && isStake(info.smallBlind) && isStake(info.minBuyIn);
}

// Gives nothing for a payload that is too long, does not parse or is not playable, and for a
// secret of the wrong length. ApprovalCheck answers all of these with the same refusal.
std::optional<GameInfo> ReadRequest(const Net::ApprovalRequest& request) {
  if (request.payload.size() > kLongestPayload || request.secret.size() != GuestList::kSecretBytes) return std::nullopt;
  auto info = JSONHelper::TryDeSerializeJSON<GameInfo>(std::string(request.payload.begin(), request.payload.end()));
  return info && IsPlayable(*info) ? info : std::nullopt;
}

// Wraps around to the first account after the last that has a player object, and for a host that is not listed.
std::size_t PlaceAfter(const std::string& host, const std::vector<Net::Text64>& accounts, std::size_t objectCount) {
  Log::Info("gameSession.playerObjects.Count: {}", objectCount);
  for (std::size_t index = 0; index < accounts.size(); ++index) {
    Log::Info("index: {}; p: {}; hostUserId: {}", index, accounts[index].str(), host);
    if (accounts[index].str() != host) continue;
    Log::Info("Found hostIndex: {}", index);
    Log::Info("index + 1: {}; gameSession.players.Count: {}", index + 1, accounts.size());
    // The smaller count bounds the successor, so it is always a valid index. With four accounts
    // and three objects, a host at index 1 is followed by 2, while one at index 2 wraps to 0, as 3
    // is not below 3.
    const bool wraps = index + 1 >= std::min(objectCount, accounts.size());
    Log::Info("{}", wraps ? "inside if" : "else");
    return wraps ? 0 : index + 1;
  }
  return 0;
}

// Turns the backend's callback into something to await. An error is logged and still resolves it,
// so a table server starts even when the services do not. The callback holds its own copy of
// `done`, as it may run after this function has returned.
Async<void> InitializeServices(Sdk::Backend& backend) {
  const Completion<> done;
  backend.Initialize({.environment = GameUtils::isDebugMode ? "development" : "production"}, [done](const auto& error) {
    if (error) Log::Error("StartServer Error {}", error->message);
    done.Resolve();
  });
  return done.async();
}

}  // namespace

Async<bool> NetworkController::StartAServer() {
  Log::Info("Server Version Number: v10.2");
  co_await InitializeServices(_backend);
  Log::Info("Set Server Config To LocalHost");
  // The look-up blocks, and serves only the log.
  if (Settings::Get().log) Log::Info("Local Ip Address: {}", Net::GetLocalIPAddress());

  // The callback and the subscriptions are in place before the server listens, so the very first
  // request and connection are already handled.
  _networkManager.approvalCallback = [this](const auto& request) { return ApprovalCheck(request); };
  ListenToConnections();
  const bool started = _networkManager.StartServer();
  Log::Info("Start Server {}", started);
  if (!started) co_return false;

  // Spawned only on a server that is running. Until the session has reported itself through
  // CacheGameSession, ApprovalCheck refuses every request.
  _networkManager.Spawn(std::make_unique<GameSession>(*this));
  Log::Info("Spawned the game session");
  ServerStarted();
  co_return true;
}

void NetworkController::ServerStarted() {
  Log::Info("??? Server started successfully. Port: {}", _networkManager.transport()->localPort());
}

void NetworkController::PlayerReadyForGame(Net::ClientId ownerClientId) const {
  Log::Info("new player ready for game: {}", ownerClientId);
}

Async<void> NetworkController::ApproveConnectWhenReady() {
  // Looks once a second, so a waiting request may go on up to a second after the session appears.
  // It returns at once when there is one.
  while (!_gameSession) {
    Log::Info("Game session is still null? :{}", !_gameSession);
    co_await Delay(1s, lifetime());
  }
}

// Takes a request through reading, table set-up, decision and admission. A refusal returns before
// the guest list, the host or an existing connection is changed.
Net::ApprovalResponse NetworkController::ApprovalCheck(const Net::ApprovalRequest& request) {
  Log::Info("Got a connection, please approve it.: {}", request.clientId);
  const auto info = ReadRequest(request);
  Log::Info("gameInfo == null: {}", !info);
  if (!info || !_gameSession) return {.reason = Refusals::kUnplayableRequest};
  Log::Info("Json: {}", JSONHelper::SerializeJSON(*info));
  // The first playable request sets up the table, and later ones are measured against it. This
  // must precede Decide, which compares with the room code and buy-in stored here.
  if (!std::exchange(_initTable, true)) InitTable(*info);
  LogRequest(request.clientId, *info);

  const Net::ApprovalResponse response = Decide(*info, request.secret);
  if (!response.approved) {
    Log::Info("Refused client {}: {}", request.clientId, response.reason);
    return response;
  }
  // An app that was killed and is back at once still has its old connection here.
  if (const auto earlier = _guests.ClientOf(info->userID)) {
    // Done only after approval, so a refused request cannot end the account's present connection.
    // Admit follows, so that the list ends up with the new connection id whatever the
    // disconnection sets off.
    _networkManager.DisconnectClient(*earlier, Refusals::kConnectedElsewhere);
  }
  _guests.Admit(info->userID, request.secret, request.clientId);
  // Once play has begun, an early start has no meaning, so nobody is considered as host any more.
  if (!_gameSession->IfGameAlreadyStarted()) ConsiderAsHost(*info);
  return response;
}

// Uses the session unchecked, so it may be called only after ApprovalCheck has found one.
void NetworkController::LogRequest(Net::ClientId clientId, const GameInfo& info) const {
  Log::Info("gameSession.gameStarted.Value: flag {}", _gameSession->IfGameAlreadyStarted());
  Log::Info("ConnectedClients {} clientId {} connectionData {}", _guests.size(), clientId, info.userID);
  Log::Info("Checking if it was a reconnection: {}", _gameSession->IsListed(info.userID));
  for (const Net::Text64& account : _gameSession->players.value()) Log::Info("PinGameSession: {}", account.str());
}

// The server takes the whole table from one player's request, so the values must have passed
// IsPlayable. TableRule wants the buy-in before the small blind.
void NetworkController::InitTable(const GameInfo& info) {
  Log::Info("Table inialized");
  GameUtils::selectedGameMode = info.gameMode;
  GameUtils::maxPlayers = kSeatsAtTable;
  GameUtils::tableRule = TableRule(info.ruleMode, info.minBuyIn, info.smallBlind);
  GameUtils::roomCode = info.roomCode;
  if (GameUtils::IsSitAndGo()) {
    GameUtils::conversionFactor = 1;
    Log::Info("Conversion Factor saved: {}", GameUtils::conversionFactor);
  }
  startingNumberOfPlayers = info.currentNumberOfPlayers;
}

// The first test that fails gives the reason, so the order decides what a player is told. It needs
// a session and a table set up by InitTable.
Net::ApprovalResponse NetworkController::Decide(const GameInfo& info, const Net::Bytes& secret) const {
  const bool isRightRoom =
      GameUtils::selectedGameMode == GameMode::OnlineRandom || info.roomCode == GameUtils::roomCode;
  if (!isRightRoom) return {.reason = Refusals::kWrongRoomCode};
  // Must come before the listed branch, which approves without further tests: an account id is
  // public, so only the secret shows that the same device is back.
  if (!_guests.MayPresent(info.userID, secret)) return {.reason = Refusals::kCannotReconnect};
  // A returning player keeps the existing player object and skips the tests for coins, start and
  // seats. Someone who now has fewer coins than the buy-in can still get back to the table.
  if (_gameSession->IsListed(info.userID)) {
    Log::Info("Has the playerID already");
    return {.approved = true};
  }
  if (info.coins < GameUtils::tableRule.buyIn) return {.reason = Refusals::kNotEnoughCoins};
  if (_gameSession->IfGameAlreadyStarted() && GameUtils::IsSitAndGo()) return {.reason = Refusals::kGameAlreadyBegan};
  // The guest list also holds those who are approved and not yet registered.
  const bool isFull = _guests.size() >= kSeatsAtTable && !_guests.Contains(info.userID);
  if (isFull) return {.reason = Refusals::kRoomIsFull};
  return {.approved = true, .createPlayerObject = true};
}

void NetworkController::ConsiderAsHost(const GameInfo& info) {
  Log::Info("GameInfoIsHost: {}", info.isHost);
  // The first admitted player who claims to be host becomes it, and a later claim does not replace
  // that one.
  if (info.isHost && hostUserId.empty()) {
    hostUserId = info.userID;
    Log::Info("Is host: {}", hostUserId);
  } else if (GameUtils::selectedGameMode == GameMode::OnlinePrivate) {
    Log::Info("Is not host: {}", hostUserId);
    // Each admission that takes this branch starts its own wait. The host is tested again when it
    // ends, so a creator who arrives within the 6 seconds keeps the role, and only a wait that
    // finds no host appoints one.
    CallAfter(kHostCheckDelay, lifetime(), [this] {
      Log::Info("CheckForHostAfterDelay");
      if (hostUserId.empty()) SwitchHostUser();
    });
  }
}

// Serves two cases. Without a host the first listed account is appointed; with one, the role moves
// on through PlaceAfter. If there are no player objects the present host stays, and with a single
// one a host at index 0 is followed by itself.
void NetworkController::SwitchHostUser() {
  Log::Info("SwitchHostUser; hostUserId: {}", hostUserId);
  if (!_gameSession) return;
  const std::vector<Net::Text64>& accounts = _gameSession->players.value();
  const std::size_t objectCount = _gameSession->playerObjects().size();
  if (hostUserId.empty()) {
    Log::Info("string.IsNullOrEmpty(hostUserId): {}", hostUserId.empty());
    Log::Info("gameSession.players.Count: {}", accounts.size());
  } else if (objectCount == 0) {
    return Log::Info("No Host to switch over to.");
  }
  if (accounts.empty()) return;

  const std::string successor = accounts[hostUserId.empty() ? 0 : PlaceAfter(hostUserId, accounts, objectCount)].str();
  Log::Info("Host was: {}; is now: {}", hostUserId, successor);
  hostUserId = successor;
}

void NetworkController::Dismiss(const std::string& account, const std::string& reason) {
  // Looked up before the removal, after which the connection could no longer be found. For an
  // account not on the list there is nothing to disconnect.
  const auto client = _guests.ClientOf(account);
  _guests.Remove(account);
  if (client) _networkManager.DisconnectClient(*client, reason);
}

Task NetworkController::StopEdgegapService() {
  Log::Info("Shutdown server");
  // Nobody would ever delete a server that was started by hand, and with its networking down it can do no more.
  if (Settings::Get().selfDeleteUrl.empty()) Application::Quit();
  return HostingApi::DeleteOwnDeployment();
}

}  // namespace Poker
