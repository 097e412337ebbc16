// Setting a table up, in each game mode.
#include <fmt/core.h>

#include "flow/AppShell.h"
#include "flow/GameManager.h"
#include "flow/OnlineSide.h"
#include "flow/RoomCodes.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "foundation/Saturating.h"
#include "services/AnalyticsHelper.h"
#include "table/SitAndGoPrizes.h"

namespace Poker {
namespace {

using Core::PlayerDetail;

constexpr int kHiLoSmallBlind = 5;
constexpr const char* kTryAgainLater = "Something went wrong. Please try again later.";

// No account is filled in, so IsLocalAccount never matches a seat made here. Everybody starts with
// the same stack.
PlayerDetail DeviceSeat(int seatId, bool isAI, std::string name, int avatarId) {
  return {.seatId = seatId,
          .amount = kOfflineStack,
          .isAI = isAI,
          .pName = std::move(name),
          .guestAvatarId = avatarId,
          .isActive = true};
}

// The local player always gets seat 0. With a count of 4 and six computer players, the first three
// take seats 1 to 3 and the rest are passed over; with too few of them the table is simply
// smaller.
std::vector<PlayerDetail> OfflineSeats(int count, const PlayerDetail& localPlayer,
                                       const std::vector<PlayerDetail>& aiPlayers) {
  std::vector seats{DeviceSeat(0, false, localPlayer.pName, localPlayer.guestAvatarId)};
  for (const PlayerDetail& computer : aiPlayers) {
    const int seatId = static_cast<int>(seats.size());
    if (seatId < count) seats.push_back(DeviceSeat(seatId, true, computer.pName, computer.guestAvatarId));
  }
  return seats;
}

std::vector<PlayerDetail> LocalPlaySeats(int count) {
  std::vector<PlayerDetail> seats;
  // Seats count from zero but names from one, so seat 0 is "Player1".
  for (int seatId = 0; seatId < count; ++seatId) {
    seats.push_back(DeviceSeat(seatId, false, fmt::format("Player{}", seatId + 1), 0));
  }
  return seats;
}

// Maps the finishing place, counted from zero, to its prize. Five entrants at 200 make a pool of
// 1000, and a huge product saturates instead of overflowing. With two prizes each share is rounded
// on its own, so their sum can differ from the pool.
PrizeTable PrizesFor(int entrants, int buyIn) {
  const int pool = SaturatingMultiply(entrants, buyIn);
  if (entrants < Core::kEntrantsForTwoPrizes) return {{0, pool}};
  return {{0, Core::RoundToTens(Core::ShareOf(pool, Core::kFirstPrizeShare))},
          {1, Core::RoundToTens(Core::ShareOf(pool, Core::kSecondPrizeShare))}};
}

}  // namespace

// Each mode calls this before it wraps its callbacks in _table.Guard, because the reset has to
// come before the new guards. Handlers of onInitTable still see the previous mode and rule.
void GameManager::BeginTable(GameMode mode, TableRule rule) {
  // A leave still pending would make InitGame and the seat assignments return without doing
  // anything.
  if (IsLeaving()) FinishLeaving();
  _table.Reset();
  if (mode != GameMode::Offline) online().ResetManualDisconnectionFlag();
  onInitTable.Raise();
  GameUtils::selectedGameMode = mode;
  GameUtils::tableRule = rule;
}

void GameManager::StartOfflineMode(int numberOfPlayers, RuleMode rule, int buyIn, int smallBlind,
                                   const PlayerDetail& localPlayer, const std::vector<PlayerDetail>& playerList) {
  BeginTable(GameMode::Offline, {rule, buyIn, smallBlind});
  InitGame(numberOfPlayers, localPlayer, playerList);
}

// Only the table server and the two modes played on one device seat anybody here. An online client
// falls through all branches and gets its seats from RemoteStartedGame.
void GameManager::InitGame(int count, const PlayerDetail& localPlayer, const std::vector<PlayerDetail>& aiPlayers) {
  if (IsLeaving()) return;
  CreateGame(count);
  _visit.sitAndGoGotOver = false;
  _visit.sitAndGoWinners.clear();

  if (IsTableServer()) {
    SeatOnlinePlayers(&GameManager::FirstSeatList);
  } else if (GameUtils::selectedGameMode == GameMode::Offline) {
    // Matches OfflineSeats, which puts the local player first. It is set before StartOnDevice,
    // whose handlers may ask for the local seat.
    _localId = 0;
    StartOnDevice(OfflineSeats(count, localPlayer, aiPlayers));
  } else if (GameUtils::selectedGameMode == GameMode::LocalPlay) {
    StartOnDevice(LocalPlaySeats(count));
  }
}

// The deal runs only after kDealDelay, so the lambda keeps its own copy of the seats; the caller's
// list is a temporary that is gone by then.
void GameManager::StartOnDevice(const std::vector<PlayerDetail>& seats) {
  // Started first, so that a handler that leaves the table calls it off.
  _delayChecks.Start(kDealDelay, [this, seats] {
    _game->InitTable(seats);
    _game->InitGame();
  });
  if (GameUtils::IsSitAndGo()) {
    AnnouncePrizes(static_cast<int>(seats.size()));
    PayBuyIn();
  }
  onStartGame.Raise(seats, GameUtils::tableRule.selectedRuleMode);
}

void GameManager::AnnouncePrizes(int entrants) {
  // Seat lists arrive for every hand, but the prizes are shown once, until ResetLocalId clears the
  // flag.
  if (std::exchange(_seating.alreadyShowedDialog, true)) return;
  onSitAndGoComplete.Raise(false, PrizesFor(entrants, GameUtils::tableRule.buyIn));
}

void GameManager::PayBuyIn() {
  PlayerPreference::setCoins(SaturatingSubtract(PlayerPreference::coins(), GameUtils::tableRule.buyIn));
}

// The matchmaker's first callback.
std::function<void(bool)> GameManager::OnTableFound(Event<bool, const std::string&>& result, std::string success,
                                                    std::string failure) {
  // The outcome is raised first, and only a successful search then seats the player at 0 for
  // display. The event is held by reference, so it must outlive the search.
  return _table.Guard([&result, success = std::move(success), failure = std::move(failure)](bool found) {
    result.Raise(found, std::string(found ? success : failure));
    if (found) onSitAtTheTable.Raise(0, PlayerPreference::playerName(), PlayerPreference::avatarIndex());
  });
}

void GameManager::PlayOnlineRandom(int smallBlind, int buyInAmount, RuleMode ruleMode) {
  GameUtils::isPrivateGameHost = false;
  AnalyticsHelper::LogEvent("play_online_random",
                            {{"mode", std::string(EnumName(ruleMode))}, {"buy_in_amount", buyInAmount}});
  BeginTable(GameMode::OnlineRandom, {ruleMode, buyInAmount, smallBlind});

  // The search can succeed and the connection still fail, so listeners may hear true and later
  // false. Success is not repeated here. A room text without a number leaves the room code
  // unchanged.
  const auto onConnected = [](bool connected, const std::string& roomText) {
    if (!connected) return onJoinedOnlineGame.Raise(false, kTryAgainLater);
    if (const auto number = RoomNumberOf(roomText)) GameUtils::roomCode = *number;
  };
  online().JoinOnlineRandom(smallBlind, ruleMode, OnTableFound(onJoinedOnlineGame, "", kTryAgainLater),
                            _table.Guard(onConnected));
}

void GameManager::CreateOnlinePrivate(int smallBlind, int buyInAmount, RuleMode ruleMode) {
  shell().SubscribeForceStartGameEvent();
  BeginTable(GameMode::OnlinePrivate, {ruleMode, buyInAmount, smallBlind});
  // The host's device draws the code. It is both the room's name for the matchmaker and the text
  // reported on success, so all three uses must share this one string.
  const std::string roomCode = DrawRoomCode();
  GameUtils::roomCode = roomCode;
  GameUtils::isPrivateGameHost = true;

  // Success was already reported by the search, so only a failed connection is raised here.
  const auto onConnected = [](bool connected, const std::string&) {
    if (!connected) onCreatedPrivateRoom.Raise(false, kTryAgainLater);
  };
  online().CreateRoom(roomCode, smallBlind, ruleMode, OnTableFound(onCreatedPrivateRoom, roomCode, kTryAgainLater),
                      _table.Guard(onConnected));
}

void GameManager::JoinOnlinePrivate(const std::string& roomCode) {
  GameUtils::isPrivateGameHost = false;
  // The joining player does not know the stakes yet. RemoteStartedGame later fills in the rule
  // mode from the server's list.
  BeginTable(GameMode::OnlinePrivate, kNoTableRule);
  GameUtils::roomCode = roomCode;

  const auto onConnected = [](bool connected, const std::string&) {
    if (!connected) onJoinedPrivateRoom.Raise(false, "Something went wrong.");
  };
  online().JoinRoom(roomCode, OnTableFound(onJoinedPrivateRoom, roomCode, "Room not found. Enter a valid room code."),
                    _table.Guard(onConnected));
}

// Called with the current host and player count, also when somebody leaves. Without a known host
// nothing changes.
void GameManager::ToggleStartButton(const std::string& hostUserId, int count) {
  if (hostUserId.empty() || IsLeaving()) return;
  if (!IsLocalAccount(hostUserId)) {
    // A former host withdraws the button, and then no longer hears what follows.
    _visit.subscribeOnlyOnceForStartGame = false;
    shell().SubscribeForceStartGameEvent();
    onCantStartAPrivateGameAnymore.Raise();
    shell().UnSubscribeForceStartGameEvent();
  } else if (!std::exchange(_visit.subscribeOnlyOnceForStartGame, true)) {
    shell().SubscribeForceStartGameEvent();
  }

  // Two players are enough to start; when the count falls back to one, the button is withdrawn.
  if (count > 1) {
    onCanStartPrivateGame.Raise(count);
  } else {
    onCantStartAPrivateGameAnymore.Raise();
  }
}

// Does not go through BeginTable, so the selected mode and table rule stay as they were. The
// engine gets a single seat and reports to GameEventCallbacks on this manager, which also owns it.
void GameManager::OnPlayHiLo() {
  if (IsLeaving()) FinishLeaving();
  StopTheCheck();
  _game = std::make_unique<Core::Game>([this](const Core::GameEventRow& row) { GameEventCallbacks(row); },
                                       kHiLoSmallBlind, 1);
  _game->StarttHiLoGame();
}

}  // namespace Poker
