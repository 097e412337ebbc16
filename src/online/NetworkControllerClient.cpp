// A phone's connection: starting it, noticing that the server is gone, and getting back to it.
#include "flow/AppShell.h"
#include "flow/GameManager.h"
#include "flow/RoomCodes.h"
#include "foundation/GameUtils.h"
#include "foundation/JSONHelper.h"
#include "foundation/PlayerPreference.h"
#include "online/MatchMaker.h"
#include "online/NetworkController.h"
#include "online/Refusals.h"
#include "platform/net/Dns.h"
#include "platform/runtime/Log.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

constexpr Seconds kHeartbeatCheckInterval = 1s;
// With one check a second, a silent server is noticed between 5 and about 6 seconds after its last
// heartbeat.
constexpr Duration kLongestHeartbeatGap = 5s;
constexpr std::chrono::seconds kTimeToReconnect = 30s;
constexpr std::chrono::seconds kReconnectionStep = 3s;
constexpr Seconds kTimeForSessionToReturn = 10s;

constexpr const char* kSitAndGoHasStarted = "Sit and Go game has already started.";
constexpr const char* kNoAnswer = "Could not reach the table. Please try again later.";
constexpr const char* kConnectionLost = "The connection to the table was lost.";

}  // namespace

void NetworkController::StartClient(const std::string& ipaddess, std::uint16_t port, const std::string& roomCode,
                                    const ConnectedCallback& onConnectedToServer) {
  // A search cannot be stopped at every step, so its result may come after the player has left.
  if (_isManualDisconnect) return;
  // Must come before the game info is built, since the mode decides which room code goes into it:
  // the number taken from `roomCode` for a random table, the stored private code otherwise.
  if (roomCode.find('@') != std::string::npos) GameUtils::selectedGameMode = GameMode::OnlineRandom;
  // The callback is not called on this path, nor after a manual leave, so a caller cannot count on
  // hearing back.
  if (_networkManager.isConnectedClient()) return Log::Warning("Client is alreayd connected");

  const bool isRandomTable = GameUtils::selectedGameMode == GameMode::OnlineRandom;
  const GameInfo gameInfo{.ruleMode = GameUtils::tableRule.selectedRuleMode,
                          .gameMode = GameUtils::selectedGameMode,
                          .userID = GetAuthenticationID(),
                          .coins = PlayerPreference::coins(),
                          .smallBlind = GameUtils::tableRule.smallBlind,
                          .minBuyIn = GameUtils::tableRule.buyIn,
                          .roomCode = isRandomTable ? RoomNumberOf(roomCode).value_or("") : GameUtils::roomCode,
                          .isHost = GameUtils::isPrivateGameHost};
  const bool started = StartAClient(gameInfo, ipaddess, port);
  started ? Log::Info("Starting Client!") : Log::Warning("Could not Start Client!");
  if (onConnectedToServer) onConnectedToServer(started, started ? roomCode : "");
}

bool NetworkController::StartAClient(const GameInfo& gameInfo, const std::string& ipAddress, std::uint16_t port) {
  if (_networkManager.isClient()) return false;
  const std::string json = JSONHelper::SerializeJSON(gameInfo);
  Log::Info("IPAddress: {}; Port: {}", ipAddress, port);
  Log::Info("Starting a client with the following json: {}", json);
  Log::Info("toString value: {}", gameInfo.ToString());
  try {
    // Made anew for each server, as the secret depends on address and port. If it throws, the
    // method returns before the endpoint, the payload or the subscriptions have been touched.
    _networkManager.connectionSecret = SecretForServer(ipAddress, port);
  } catch (const std::exception& error) {
    Log::Error("Exception: {}", error.what());
    return false;
  }
  // ReconnectionRoutine calls StartClient without setting anything again, so a retry relies on the
  // endpoint, secret and payload stored here.
  _networkManager.endpoint = {ipAddress, port};
  _networkManager.connectionPayload.assign(json.begin(), json.end());

  // Cleared so that a failure of this attempt is not reported as the loss of an earlier
  // connection.
  _connectedClientId.reset();
  ListenToConnections();
  return _networkManager.StartClient();
}

// Sorts a lost connection by cause, and the order matters. A reason from the server is final and
// goes to the player, even during a reconnection. Without one, a running check is left to decide,
// a started game is reconnected to, and anything else is reported as a failure to join.
void NetworkController::OnServerLost() {
  const std::string reason = _networkManager.disconnectReason();
  StopCheckingHeartbeat();
  if (!reason.empty()) {
    MatchMaker::onFailedToLoadGame.Raise(reason == Refusals::kGameAlreadyBegan ? kSitAndGoHasStarted : reason);
  } else if (_serverDisconnectCheck.isRunning()) {
    // A restart that goes unanswered is for that check to end. Another reconnection would go round for ever.
  } else if (_shell.gameStarted()) {
    DisconnectedFromRoom();
  } else {
    MatchMaker::onFailedToLoadGame.Raise(_connectedClientId ? kConnectionLost : kNoAnswer);
  }
}

void NetworkController::StartCheckingHeartBeat() {
  // The session is tested first, so a call made too early leaves the flag unset and a later one
  // can still start the checks. Once they run, further calls do nothing.
  if (!_gameSession || std::exchange(_startedCheckingHeartbeat, true)) return;
  Log::Info("StartCheckingHeartBeat");
  // Counting starts now; an old time stamp could exceed the 5 seconds at the very first check.
  _gameSession->lastHeartbeat = Clock::Now(TimeBase::Unscaled);
  CallRepeating(kHeartbeatCheckInterval, kHeartbeatCheckInterval, _heartbeatCheck, [this] { CheckHeartbeat(); });
}

void NetworkController::StopCheckingHeartbeat() {
  _startedCheckingHeartbeat = false;
  _heartbeatCheck.Reset();
}

void NetworkController::CheckHeartbeat() {
  if (_gameSession && Clock::Now(TimeBase::Unscaled) - _gameSession->lastHeartbeat > kLongestHeartbeatGap) {
    Log::Info("Gets messed up here");
    DisconnectedFromRoom();
  }
}

void NetworkController::OnApplicationPause(bool paused) {
  // No heartbeat may have been handled while the app was suspended, so a pause of a minute would
  // look like a lost server. If the server really is gone, the check finds out 5 seconds later.
  if (!paused && _gameSession) _gameSession->lastHeartbeat = Clock::Now(TimeBase::Unscaled);
}

void NetworkController::DisconnectedFromRoom() {
  Log::Info("I disconnected from the room. Is It a manual disconnection though? :{}", _isManualDisconnect);
  // Both the heartbeat check and OnServerLost lead here, so the second report of the same loss
  // must not start a second routine.
  if (_isManualDisconnect || _isTryingToReconnect) return;
  disconnectedFromTheGame = true;
  GameManager::instance->ReconnectingStatus(true);
  // Closes the old client before the routine starts a new one, and ends the heartbeat checks,
  // which would go on measuring the old session.
  Disconnect();
  _isTryingToReconnect = true;
  ReconnectionRoutine();
}

Task NetworkController::ReconnectionRoutine() {
  bool hasJustFailed = false;
  // The budget counts steps, not time spent elsewhere. The first attempt comes with 27 seconds
  // left, and the tenth wait brings it to 0 and gives up, so there are at most nine chances. After
  // a failure at 27, the step at 24 is skipped and the next attempt comes at 21.
  for (auto timeToReconnect = kTimeToReconnect;;) {
    co_await Delay(kReconnectionStep, _reconnectionRoutine);
    timeToReconnect -= kReconnectionStep;
    if (timeToReconnect <= 0s) co_return GiveUpReconnecting();
    // A failed attempt sits out one step.
    if (std::exchange(hasJustFailed, false) || !Net::IsNetworkReachable()) continue;
    if (_networkManager.StartClient()) break;
    Log::Info("Failed to reconnect");
    hasJustFailed = true;
  }
  Log::Info("Reconnected");
  _isTryingToReconnect = false;
  Log::Info("Check Server Disconnect");
  // StartClient returning true means only that the client is under way. CacheGameSession stops
  // this timer when the session arrives; otherwise it gives up after 10 seconds.
  _serverDisconnectCheck.Start(kTimeForSessionToReturn, [this] { GiveUpReconnecting(); });
}

void NetworkController::GiveUpReconnecting() {
  Log::Info("Server Disconnected");
  LeaveWithDialog("Timeout", "You can no longer reconnect to the game.");
}

void NetworkController::LeaveWithDialog(const std::string& header, const std::string& message) {
  GameManager::instance->OnManualDisconnect();
  DialogBox::HideLoadingScreenWithoutCallback();
  DialogBox::ShowDialogBox(header, message, "OK", false,
                           lifetime().Guard([this](bool, bool) { _shell.OnLeaveGame(true); }));
}

void NetworkController::ReconnectedToRoom() {
  Log::Info("ReconnectedToTheRoomSuccessfully!!!");
  // Set before the request, so that no table event can be applied between asking for the snapshot
  // and receiving it.
  isReconnecting = true;
  if (_gameSession) _gameSession->FetchGameData();
}

void NetworkController::DisconnectingManually() {
  Log::Info("DisconnectingManually...........");
  // Stays set until ResetManualDisconnectionFlag; meanwhile StartClient and DisconnectedFromRoom
  // both return early.
  _isManualDisconnect = true;
  _isTryingToReconnect = false;
  isReconnecting = false;
  _reconnectionRoutine.Reset();
  // With the handlers gone, the later Disconnect is not mistaken for a lost server and raises no
  // message.
  _connectionEvents.Clear();
  StopServerDisconnectCheck();
  StopCheckingHeartbeat();
}

}  // namespace Poker
