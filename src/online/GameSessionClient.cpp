// A phone's replica of the session: joining, and handing what the server sends to the game flow controller.
#include "flow/GameManager.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "online/GameSession.h"
#include "online/NetworkController.h"
#include "online/hosting/EdgegapServerManager.h"
#include "platform/runtime/Log.h"
#include "table/GameJson.h"

namespace Poker {
namespace {

constexpr Seconds kJoinDelay = 10ms;
constexpr Seconds kLeaveDelay = 1s;

GameManager& Flow() { return *GameManager::instance; }

// The connection stays up for a moment after the player has left; what arrives then must not bring the table back.
template <class Handler>
auto WhileAtTable(const NetworkController& controller, Handler handler) {
  // The flag is read at each call, not when the handler is registered. The handler is copied into
  // the wrapper, while the controller is held by reference and must outlive it.
  return [&controller, handler](const auto&... args) {
    if (!controller.isManualDisconnect()) handler(args...);
  };
}

}  // namespace

// Subscriptions and call handlers are set up before Join sends its first request, so that the
// server's answers find them in place.
void GameSession::InitClient() {
  _subscriptions += timerTicker.onValueChanged.Subscribe(WhileAtTable(_controller, [this](int before, int now) {
    // Only a rising ticker counts as a sign of life: 5 to 6 renews the heartbeat, while a fall
    // back to 0 does not.
    if (now <= before) return;
    lastHeartbeat = Clock::Now(TimeBase::Unscaled);
    _controller.StartCheckingHeartBeat();
  }));
  _subscriptions += roundTimer.onValueChanged.Subscribe(WhileAtTable(_controller, [this](int, int seconds) {
    // The cast keeps the low eight bits, so round times must stay within 0 to 255; 300 would
    // arrive as 44.
    Flow().OnTimerChange(currentPlayerId.value(), static_cast<std::uint8_t>(seconds));
  }));
  _subscriptions += shutdownTimer.onValueChanged.Subscribe(
      WhileAtTable(_controller, [](int, int seconds) { Flow().OnShutdownTimerChange(seconds); }));
  HandleStartCalls();
  HandleTableCalls();
  Join();
}

void GameSession::HandleStartCalls() {
  const auto on = [this](auto& call, auto handler) { call.Handle(WhileAtTable(_controller, handler)); };
  on(SendDataToLatePlayerClientRpc, [this](const LatePlayerData& late) { OnLatePlayerData(late); });
  on(AssignSeatToPlayersClientRpc, [this](const SeatNotice& notice) { OnSeatNotice(notice); });
  on(ToggleStartButtonClientRpc, [](const std::string& host, int count) { Flow().ToggleStartButton(host, count); });
  on(OtherPlayerDidntConnectClientRpc, [] { Flow().OtherPlayerDidntConnect(); });
  on(SendPlayerLeftClientRpc, [](int seatId, const std::string& host, int playersRemaining) {
    Log::Info("SendPlayerLeftClientRpc: {}; playersRemaining: {}; hostUserId: {}", seatId, playersRemaining, host);
    Flow().OnPlayerLeft(seatId, host, playersRemaining);
  });
  on(StartGameClientRpc, [](int count) { Flow().InitGame(count, {}, {}); });
  on(StartGameWithDataClientRpc, [this](const std::string& data, RuleMode ruleMode) {
    // An app that was started anew waits for its snapshot. It would take this for its first hand, and pay to enter.
    if (Flow().game() == nullptr && (_controller.localPlayer() == nullptr || _controller.isReconnecting)) return;
    // A list that can't be read gives no value, and then no game is started.
    if (const auto seats = Core::ReadSeatList(data)) Flow().OnRemoteStartGame(*seats, ruleMode);
  });
}

void GameSession::HandleTableCalls() {
  const auto on = [this](auto& call, auto handler) { call.Handle(WhileAtTable(_controller, handler)); };
  on(TriggerGameEventClientRpc, [](const Core::GameEventRow& row) { Flow().GameEventCallbacks(row); });
  on(SendLatestGameDataClientRpc, [this](const auto& data, const auto& others) { OnLatestGameData(data, others); });
  on(ReceivePresetChatClientRpc, [](int seat, int index) { Flow().OnReceivedPresetChat(seat, index); });
  on(ReceiveTextChatClientRpc, [](int seat, const Net::Text512& text) { Flow().OnReceivedTextChat(seat, text.str()); });
  on(SendServerShutdownClientRpc, [] { Flow().OnServerShutdown(); });
}

// An account not yet listed registers. A listed one asks for its player object back if the game is
// running; before the start it reports the failure and leaves.
Task GameSession::Join() {
  co_await Delay(kJoinDelay);
  // The player may have left during the delay, and must not be registered after that.
  if (_controller.isManualDisconnect()) co_return;
  const std::string account = _controller.GetAuthenticationID();
  const Net::ClientId client = manager().localClientId();

  if (!IsListed(account)) {
    const EdgegapServerManager* hosting = EdgegapServerManager::instance;
    JoinedServerSuccessfullyServerRpc({.playerID = Net::Text64(account),
                                       .clientID = client,
                                       .playerName = PlayerPreference::playerName(),
                                       .guestAvatarIndex = PlayerPreference::avatarIndex(),
                                       .seatId = Flow().localId(),
                                       .sessionId = hosting != nullptr ? hosting->sessionId() : ""});
  } else if (IfGameAlreadyStarted()) {
    // Until the hand-back the wallet follows the local seat, which a new hand may have renumbered meanwhile.
    const Network::Player* own = FindPlayerObject(account);
    // AssignLocalSeat takes seats counted from one, while the replicated seat counts from zero, so
    // seat 3 is passed as 4.
    if (own != nullptr && Flow().game() != nullptr) Flow().AssignLocalSeat(own->seatId.value() + 1);
    RequestOwnershipServerRpc(account, client);
  } else {
    InformServerAboutFailureServerRpc(account);
    // Leaving at once could cut the connection before the report is out. The flag is tested again
    // afterwards, so that a player who left meanwhile sees no dialog.
    co_await Delay(kLeaveDelay);
    if (_controller.isManualDisconnect()) co_return;
    _controller.LeaveWithDialog("Alert", "Game has not started yet. Can't reconnect.");
  }
}

// The server sends this to the whole table. The account decides the use: for the newcomer the
// table is rebuilt from the snapshot, for everybody else one inactive seat is added.
void GameSession::OnLatePlayerData(const LatePlayerData& late) const {
  GameManager& flow = Flow();
  const std::string& account = late.playerId.str();
  const int buyIn = GameUtils::tableRule.buyIn;
  // kViewerSeat is let through, because a newcomer to a full table has that number and still needs
  // the snapshot.
  if (late.seatId < 0 || late.seatId > kViewerSeat) return;
  if (account != _controller.GetAuthenticationID()) {
    return flow.AssignRemoteSeatAsInactive(late.seatId, late.playerName, late.guestAvatarIndex, buyIn, account);
  }
  // The old players and local id are cleared before the new seat is set, or the reset would undo
  // it. For seat 2, AssignLocalSeat gets 3, counted from one, while AssignLocalSeatTemporary
  // further down gets 2.
  flow.ResetPlayers();
  flow.ResetLocalId();
  flow.AssignLocalSeat(late.seatId + 1);
  flow.JoinedLate();
  flow.ParseLatestGameData(late.data, late.additonalPlayersNotInGame);
  // Drawing the table sends away a player who can afford nothing.
  if (_controller.isManualDisconnect()) return;
  flow.AssignLocalSeatTemporary(late.seatId, kSeatsAtTable, late.playerName, late.guestAvatarIndex, buyIn, account,
                                true);
}

void GameSession::OnLatestGameData(const std::string& gameData, const std::string& notInGame) {
  // The server answers a fetch without naming a receiver, so clients that are not reconnecting
  // must ignore the snapshot; their table is already up to date through events.
  if (!_controller.isReconnecting) return;
  Flow().ParseLatestGameData(gameData, notInGame);

  // The top-up between two All-in-or-Fold hands is asked for by the client, which may have been away for it.
  const Network::Player* player = _controller.localPlayer();
  // A bet other than zero means that the player has chips in the current hand, so no top-up is
  // asked for.
  if (player == nullptr || !GameUtils::IsFoldOrAllIn() || player->betAmount.value() != 0) return;
  const int stack = player->handAmount.value();
  const int buyIn = GameUtils::tableRule.buyIn;
  // Asks only for the difference: with a buy-in of 1000, a stack of 300 requests 700 and an empty
  // one 1000. A full or larger stack requests nothing.
  if (stack >= 0 && stack < buyIn) AddFunds(player->seatId.value(), buyIn - stack);
}

void GameSession::OnSeatNotice(const SeatNotice& notice) const {
  // Notices for every target reach every client, so those meant for another account are dropped
  // here.
  if (notice.target.str() != _controller.GetAuthenticationID()) return;
  const std::string& account = notice.playerUgsId.str();
  // The connection's client id tells the local player from the others. Only the local seat needs
  // the table's count as well.
  if (notice.playerId == _controller.locaPlayerID()) {
    Flow().ForceAssignLocalSeat(notice.i, notice.count, notice.playerName, notice.avatarId, notice.handAmount, account);
  } else {
    Flow().AssignRemoteSeat(notice.i, notice.playerName, notice.avatarId, notice.handAmount, account);
  }
}

void GameSession::RemoveCompletely(const Net::Text64& playerId) {
  Log::Info("Player got removed from the server: {}", playerId.str());
  OnRemoveCompletetlyServerRpc(playerId);
}

}  // namespace Poker
