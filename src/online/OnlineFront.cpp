/*
 * Stands between the game flow controller and the online objects, registering itself on creation
 * and withdrawing on destruction. Calls for the session or the local player look their target up
 * each time and keep no pointer to it, since either may come and go during play. While the target
 * is missing, a request is dropped silently, and a question about the session gets false or an
 * empty list. Requests to find or open a room are refused at once.
 */
#include "online/OnlineFront.h"

#include "flow/GameManager.h"
#include "online/MatchMaker.h"
#include "online/NetworkController.h"
#include "online/PrivateLobbyController.h"

namespace Poker {
namespace {

// Calls `method` on `target`, or does nothing when it is null. The caller is not told which
// happened, so this suits only requests that may be lost without harm to the caller's state.
template <class Target, class Method, class... Args>
void IfPresent(Target* target, Method method, const Args&... args) {
  if (target != nullptr) (target->*method)(args...);
}

// Copies the replicated values as they are now; the result does not follow later changes and stays
// valid after the player object is gone.
OnlinePlayer Describe(const Network::Player& player) {
  return {.playerId = player.playerId.value().str(),
          .playerName = player.playerName.value().str(),
          .playerAvatarId = player.playerAvatarId.value(),
          .handAmount = player.handAmount.value(),
          .isActive = player.isActive.value()};
}

}  // namespace

void OnlineFront::OnCreate() {
  GameManager::instance->SetOnlineSide(this);
  _onBuyInChanged = PrivateLobbyController::onBuyInChanged.Subscribe([](int buyIn) {
    // The event is static and can be raised while the flow controller is disabled; a new buy-in is
    // then ignored, not kept for later.
    if (GameManager::instance->enabled()) GameManager::instance->OnCheckEligibilityForBuyIn(buyIn);
  });
}

void OnlineFront::OnDestroy() {
  // The static event outlives this component, so the subscription is ended explicitly.
  _onBuyInChanged.Reset();
  // At shutdown the flow controller may be destroyed first, hence the null test.
  if (GameManager::instance != nullptr) GameManager::instance->SetOnlineSide(nullptr);
}

void OnlineFront::JoinOnlineRandom(int, RuleMode, FoundCallback onJoinedOnlineRoom, ConnectedCallback) {
  // Answers before returning, so the caller must be ready for its callback to run inside this
  // call. The connected callback is never used, as no connection follows.
  onJoinedOnlineRoom(false);
}

void OnlineFront::CreateRoom(const std::string&, int, RuleMode, FoundCallback onCreatedRoom, ConnectedCallback) {
  onCreatedRoom(false);
}

void OnlineFront::JoinRoom(const std::string&, FoundCallback onJoinedRoom, ConnectedCallback) { onJoinedRoom(false); }

void OnlineFront::ResetManualDisconnectionFlag() { _controller.ResetManualDisconnectionFlag(); }

void OnlineFront::DisconnectingManually() { _controller.DisconnectingManually(); }

void OnlineFront::CancelMatchmaking() {
  _controller.matchMaker().alreadySetTheIpAndPort = false;
  _controller.matchMaker().ResetFlags();
}

void OnlineFront::RemoveCompletely() {
  // The session identifies the leaver by account id, which is read from the local player object,
  // so both must still exist for the request to go out.
  if (const Network::Player* player = _controller.localPlayer()) {
    IfPresent(_controller.gameSession(), &GameSession::RemoveCompletely, player->playerId.value());
  }
}

void OnlineFront::Disconnect() { _controller.Disconnect(); }

bool OnlineFront::isReconnecting() const { return _controller.isReconnecting; }

void OnlineFront::setIsReconnecting(bool isReconnecting) { _controller.isReconnecting = isReconnecting; }

bool OnlineFront::IfGameAlreadyStarted() const {
  const GameSession* session = _controller.gameSession();
  return session != nullptr && session->IfGameAlreadyStarted();
}

void OnlineFront::OnCalled() { IfPresent(_controller.localPlayer(), &Network::Player::OnCalled); }

void OnlineFront::OnCheck() { IfPresent(_controller.localPlayer(), &Network::Player::OnCheck); }

void OnlineFront::OnRaised(int amt) { IfPresent(_controller.localPlayer(), &Network::Player::OnRaised, amt); }

void OnlineFront::OnFolded() { IfPresent(_controller.localPlayer(), &Network::Player::OnFolded); }

void OnlineFront::OnAllIn() { IfPresent(_controller.localPlayer(), &Network::Player::OnAllIn); }

void OnlineFront::AddFunds(int localId, int amount) {
  IfPresent(_controller.gameSession(), &GameSession::AddFunds, localId, amount);
}

void OnlineFront::SendPresetChat(int playerId, int index) {
  IfPresent(_controller.gameSession(), &GameSession::SendPresetChat, playerId, index);
}

void OnlineFront::SendTextChat(int playerId, const std::string& chatData) {
  IfPresent(_controller.gameSession(), &GameSession::SendTextChat, playerId, chatData);
}

void OnlineFront::ForceStartGameByPlayer() {
  IfPresent(_controller.gameSession(), &GameSession::OnForceStartPrivateGame);
}

void OnlineFront::GetLatestState() { IfPresent(_controller.gameSession(), &GameSession::GetLatestState); }

// The player objects are turned into plain descriptions before the caller sees them, which keeps
// network pointers out of the game flow. Without a session `callback` is never called, so a caller
// must not count on an answer.
void OnlineFront::GetActivePlayers(PlayersCallback callback) {
  const auto describeAll = [callback = std::move(callback)](const GameSession::PlayerList& players) {
    std::vector<OnlinePlayer> described;
    for (const Network::Player* player : players) described.push_back(Describe(*player));
    callback(described);
  };
  IfPresent(_controller.gameSession(), &GameSession::GetActivePlayers, describeAll);
}

std::vector<AIPlayerProfile> OnlineFront::fakePlayers() const {
  const GameSession* session = _controller.gameSession();
  // Hands out a copy, so changes made by the caller do not reach the session's list.
  return session != nullptr ? session->fakePlayers : std::vector<AIPlayerProfile>();
}

void OnlineFront::OnStartGame(const std::vector<Core::PlayerDetail>& playerList, RuleMode ruleMode) {
  IfPresent(_controller.gameSession(), &GameSession::OnStartGameForOnlinePlayers, playerList, ruleMode);
}

void OnlineFront::RaiseGameEvent(const Core::GameEventRow& row) {
  IfPresent(_controller.gameSession(), &GameSession::RaiseGameEvent, row);
}

void OnlineFront::TimerTicked(std::uint8_t timer) {
  IfPresent(_controller.gameSession(), &GameSession::TimerTicked, timer);
}

void OnlineFront::RestartTheGameOnServer() {
  IfPresent(_controller.gameSession(), &GameSession::RestartTheGameOnServer);
}

void OnlineFront::ShutdownServerImmediately() {
  IfPresent(_controller.gameSession(), &GameSession::ShutdownServerImmediately);
}

}  // namespace Poker
