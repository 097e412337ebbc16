// The table server's side: who is dealt into each hand, and what the clients may ask of the engine.
#include <algorithm>

#include "flow/AppShell.h"
#include "flow/GameManager.h"
#include "flow/OnlineSide.h"
#include "foundation/GameUtils.h"
#include "foundation/Saturating.h"
#include "table/SitAndGoPrizes.h"

namespace Poker {
namespace {

using Core::PlayerDetail;

int EmptySeats(const std::vector<PlayerDetail>& seats) { return kSeatsAtTable - static_cast<int>(seats.size()); }

// A seat's number is its place in the list. One without chips sits out, and the clients show it so.
void SeatIfRoom(std::vector<PlayerDetail>& seats, PlayerDetail player) {
  player.seatId = static_cast<int>(seats.size());
  if (player.amount == 0) player.isActive = false;
  if (EmptySeats(seats) > 0) seats.push_back(std::move(player));
}

PlayerDetail RealPlayer(const OnlinePlayer& player, int stack, bool isActive) {
  return {.amount = stack,
          .pName = player.playerName,
          .ugsID = player.playerId,
          .guestAvatarId = player.playerAvatarId,
          .isActive = isActive};
}

PlayerDetail FakePlayer(const AIPlayerProfile& profile, int stack) {
  return {.amount = stack,
          .isAI = true,
          .pName = profile.playerName,
          .guestAvatarId = profile.avatarID,
          .isActive = true,
          .fakePlayer = true};
}

std::vector<std::string> NamesOf(const std::vector<PlayerDetail>& seats) {
  std::vector<std::string> names;
  names.reserve(seats.size());
  for (const PlayerDetail& seat : seats) names.push_back(seat.pName);
  return names;
}

PlayerDetail ForNextHand(const OnlinePlayer& player, int stack) {
  const TableRule& rule = GameUtils::tableRule;
  if (GameUtils::IsSitAndGo()) return RealPlayer(player, stack, player.isActive);
  if (GameUtils::IsFoldOrAllIn()) return RealPlayer(player, std::min(stack, rule.buyIn), stack >= rule.buyIn);
  return RealPlayer(player, stack, stack >= SaturatingMultiply(2, rule.smallBlind));
}

}  // namespace

void GameManager::CreateTemporaryGame() {
  _game = std::make_unique<Core::Game>(nullptr, GameUtils::tableRule.smallBlind, kSeatsAtTable);
  _game->InitPlayers();
}

void GameManager::RefreshPlayerList() {
  if (IsTableServer()) SeatOnlinePlayers(&GameManager::NextSeatList);
}

void GameManager::RestartOnServer() {
  if (IsTableServer()) online().RestartTheGameOnServer();
}

// The engine is seated the moment the list goes out, so that it and the clients never disagree on a seat's number.
// Only the deal waits.
void GameManager::SeatOnlinePlayers(SeatListBuilder buildSeatList) {
  online().GetActivePlayers(_table.Guard([this, buildSeatList](const std::vector<OnlinePlayer>& players) {
    if (players.empty()) return online().ShutdownServerImmediately();
    const std::vector<PlayerDetail> seats = (this->*buildSeatList)(players);
    online().OnStartGame(seats, GameUtils::tableRule.selectedRuleMode);
    _game->InitTable(seats);
    _delayChecks.Start(kDealDelay, [this, seats] { DealOnServer(seats); });
  }));
}

void GameManager::DealOnServer(const std::vector<PlayerDetail>& seats) {
  _game->InitGame();
  if (!_game->gameIsPaused) return;

  // An arrival wakes a suspended table, but whoever came since the list went out found it not yet suspended.
  online().GetActivePlayers(_table.Guard([this, seats](const std::vector<OnlinePlayer>& players) {
    const auto isNewcomer = [&seats](const OnlinePlayer& player) {
      return std::ranges::find(seats, player.playerId, &PlayerDetail::ugsID) == seats.end();
    };
    if (std::ranges::any_of(players, isNewcomer)) RestartOnServer();
  }));
}

std::vector<PlayerDetail> GameManager::FirstSeatList(const std::vector<OnlinePlayer>& players) const {
  const int stack = GameUtils::IsSitAndGo() ? Core::kSitAndGoStack : GameUtils::tableRule.buyIn;
  std::vector<PlayerDetail> seats;
  for (const OnlinePlayer& player : players) SeatIfRoom(seats, RealPlayer(player, stack, player.isActive));

  // Computer players fill the table or stay away altogether.
  const std::vector<AIPlayerProfile> fakePlayers = online().fakePlayers();
  if (std::ssize(fakePlayers) >= EmptySeats(seats)) {
    for (const AIPlayerProfile& profile : fakePlayers) SeatIfRoom(seats, FakePlayer(profile, stack));
  }
  return seats;
}

std::vector<PlayerDetail> GameManager::NextSeatList(const std::vector<OnlinePlayer>& players) const {
  std::vector<PlayerDetail> seats;
  for (const OnlinePlayer& player : players) {
    // Only the engine knows a stack for certain. Somebody who watched so far has no seat in it.
    const Core::Player* seat = _game->GetPlayer(FindSeatId(player.playerId));
    SeatIfRoom(seats, ForNextHand(player, seat != nullptr ? seat->handAmount() : player.handAmount));
  }
  if (GameUtils::selectedGameMode != GameMode::OnlineRandom) return seats;

  for (const PlayerDetail& previous : _game->currentPlayerList) {
    if (previous.fakePlayer) SeatIfRoom(seats, previous);
  }
  // Nobody enters a tournament that is under way.
  while (!GameUtils::IsSitAndGo() && EmptySeats(seats) > 0) {
    SeatIfRoom(seats, FakePlayer(shell().GetRandomAIProfile(true, NamesOf(seats)), GameUtils::tableRule.buyIn));
  }
  return seats;
}

void GameManager::AddFundsOnServer(int localId, int amount) {
  const int buyIn = GameUtils::tableRule.buyIn;
  const Core::Player* seat = _game ? _game->GetPlayer(localId) : nullptr;
  if (seat == nullptr || GameUtils::IsSitAndGo() || amount < 0 || amount > buyIn || seat->handAmount() > buyIn) return;

  if (_delayChecks.isRunning()) {
    // Too late for the seat list that is out. After the deal it can still wake a table that lacks a second player.
    // That renumbers the seats, so the top-up follows the account.
    CallAfter(kDealDelay, _table,
              [this, account = seat->ugsId, amount] { AddFundsOnServer(FindSeatId(account), amount); });
  } else {
    _game->AddFunds(localId, amount);
  }
}

void GameManager::GetLatestGameData(TextCallback data) {
  if (_game) _game->GetLatestGameData(std::move(data));
}

int GameManager::GetPlayerCount() const { return _game ? _game->GetPlayerCount() : 0; }

int GameManager::FindSeatId(std::string_view playerId) const {
  if (!_game || playerId.empty()) return Core::kNoSeat;
  const Core::Player* seat = _game->GetPlayer(_game->LeftTheGame(playerId));
  return seat != nullptr && !seat->completelyLeftTheGame ? seat->seatId() : Core::kNoSeat;
}

void GameManager::LeftTheGame(int seatId) {
  if (_game) _game->LeftTheGame(seatId);
}

}  // namespace Poker
