// When a table's game starts, and who is dealt into each hand.
#include <algorithm>

#include "flow/AppShell.h"
#include "flow/GameManager.h"
#include "foundation/GameUtils.h"
#include "online/GameSession.h"
#include "online/NetworkController.h"
#include "platform/runtime/Log.h"
#include "table/Game.h"
#include "table/GameJson.h"

namespace Poker {
namespace {

// How long a random table waits after its latest arrival.
constexpr Seconds kAutoStartDelay = 6s;
constexpr Seconds kSitAndGoAutoStartDelay = 12s;

bool IsPrivateTable() { return GameUtils::selectedGameMode == GameMode::OnlinePrivate; }

}  // namespace

// The player is already cached by AdmitPlayerObject, so the count includes it. A running game is
// only resumed if paused, a full table starts at once, a private table seats the player in its
// lobby, and a random one waits anew.
void GameSession::OnPlayerArrived(Network::Player& player) {
  if (IfGameAlreadyStarted()) {
    ResumePausedGame();
  } else if (playerObjectCount() == kSeatsAtTable) {
    if (IsPrivateTable()) {
      numberOfPlayers.Set(GameUtils::maxPlayers);
      // The last free seat, so that the other five stay where the lobby showed them.
      FindRegistration(player.account())->seatId = GetFirstVacantSeat().seatId;
    }
    StartGame(kSeatsAtTable);
  } else if (IsPrivateTable()) {
    SeatInPrivateLobby(player);
  } else {
    StartTimerForAutostartGameOnServer();
  }
}

void GameSession::StartTimerForAutostartGameOnServer() {
  // Each arrival drops the running wait and begins a new one, so only one timer is pending.
  StopTimerForAutostartGameOnServer();
  CheckingTimeoutForAutostartGame();
}

Task GameSession::CheckingTimeoutForAutostartGame() {
  co_await Delay(GameUtils::IsSitAndGo() ? kSitAndGoAutoStartDelay : kAutoStartDelay, _autoStartOnServer);
  // Counted after the wait, so that arrivals and departures during it are included. With six seats
  // and four players, two fake players are added and the game starts with six.
  const int count = playerObjectCount();
  if (GameUtils::IsSitAndGo() && count == 1) {
    OtherPlayerDidntConnectClientRpc();
  } else {
    ForceStartGame(count, kSeatsAtTable - count);
  }
}

Task GameSession::StartPrivateGameWhenPossible() {
  if (!IsPrivateTable() || IfGameAlreadyStarted()) co_return;
  // Drops an earlier request that is still waiting, so that repeated requests don't each start the
  // game.
  _privateStartRequest.Reset();
  while (playerObjectCount() < 2) co_await Delay(kRetryInterval, _privateStartRequest);
  StartGame(playerObjectCount());
}

void GameSession::ForceStartGame(int count, int fakePlayerCount) {
  // Emptied first, so that fake players of an earlier start are not carried over.
  fakePlayers.clear();
  std::vector<std::string> names;
  for (const Registration& player : _playerDetails) names.push_back(player.playerName);
  for (int i = 0; i < fakePlayerCount; ++i) {
    const AIPlayerProfile profile = _controller.shell().GetRandomAIProfile(true, names);
    AddFakePlayer(profile.playerName, profile.avatarID);
    // Each new name joins the list, so the next profile is chosen with all names taken so far at
    // hand.
    names.push_back(profile.playerName);
  }
  StartGame(count + fakePlayerCount);
}

void GameSession::AddFakePlayer(const std::string& playerName, int avatarId) {
  fakePlayers.push_back({.playerName = playerName, .avatarID = avatarId});
}

void GameSession::StartGame(int count) {
  // Both pending ways to start are cancelled first, or one of them could start the game a second
  // time.
  StopTimerForAutostartGameOnServer();
  _privateStartRequest.Reset();
  gameStarted.Set(true);
  GameManager::instance->InitGame(count, {}, {});
  StartGameClientRpc(count);
}

void GameSession::RestartTheGameOnServer() {
  if (players.size() > 1) ResumePausedGame();
}

// Does nothing without a paused game, so it may be called on every arrival. The shutdown countdown
// of a won table is cancelled before play goes on.
void GameSession::ResumePausedGame() {
  Core::Game* game = GameManager::instance->game();
  if (game == nullptr || !game->gameIsPaused) return;
  _autoShutdownRoutine.Reset();
  game->gameIsPaused = false;
  game->RestartGame();
}

Task GameSession::GetActivePlayers(std::function<void(const PlayerList&)> callback) {
  while (!ReadyPlayers()) co_await Delay(kRetryInterval);
  // Nothing suspends between the loop's last test and this line, so the second look still finds
  // everyone ready.
  callback(*ReadyPlayers());
}

// Nothing while a listed account has no ready object.
std::optional<GameSession::PlayerList> GameSession::ReadyPlayers() const {
  // A copy is sorted because the order of _playerDetails matters elsewhere: it decides who becomes
  // host next. The stable sort keeps viewers, who share one seat number, in order of registration.
  std::vector<Registration> records = _playerDetails;
  std::ranges::stable_sort(records, {}, &Registration::seatId);
  PlayerList ready;
  for (const Registration& record : records) {
    Network::Player* player = FindPlayerObject(record.account);
    if (player == nullptr || !player->isReadyForGame.value()) return std::nullopt;
    ready.push_back(player);
  }
  return ready;
}

void GameSession::OnStartGameForOnlinePlayers(const std::vector<Core::PlayerDetail>& playerList, RuleMode ruleMode) {
  Log::Info("need to invoker start game method on the other player devices.");
  // From here on Register treats newcomers as late, and AdmitPlayerObject publishes their seats.
  _hasSentSeatList = true;
  for (Registration& record : _playerDetails) {
    const auto entry = std::ranges::find(playerList, record.account, &Core::PlayerDetail::ugsID);
    const bool isSeated = entry != playerList.end();
    // The seat is the account's position in the list: found at index 2, it gets seat 2. An account
    // that is not in the list becomes a viewer.
    record.seatId = isSeated ? static_cast<int>(entry - playerList.begin()) : kViewerSeat;

    Network::Player* player = FindPlayerObject(record.account);
    // The record has its new seat even without an object; AdmitPlayerObject publishes it once the
    // object arrives.
    if (player == nullptr) continue;
    player->seatId.Set(record.seatId);
    player->betAmount.Set(0);
    // isSeated must be tested first, since for a viewer entry is the end iterator and can't be
    // read.
    player->isActive.Set(isSeated && entry->isActive);
    if (isSeated) player->handAmount.Set(entry->amount);
  }
  StartGameWithDataClientRpc(Core::WriteSeatList(playerList), ruleMode);
}

}  // namespace Poker
