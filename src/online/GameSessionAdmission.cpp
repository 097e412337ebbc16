// How a newcomer gets to a seat. Its registration and its player object's announcement travel separately, in either
// order; the player is at the table once both are in.
#include <algorithm>

#include "flow/GameManager.h"
#include "foundation/GameUtils.h"
#include "online/GameSession.h"
#include "online/NetworkController.h"
#include "online/Refusals.h"
#include "platform/runtime/Log.h"
#include "table/Game.h"

namespace Poker {
namespace {

// An honest client needs a little over one retry interval.
constexpr Seconds kTimeToArrive = 10s;

// Before the start this is an empty stand-in, in which the private lobby's seats are kept.
Core::Game& Engine() {
  GameManager& flow = *GameManager::instance;
  if (flow.game() == nullptr) flow.CreateTemporaryGame();
  return *flow.game();
}

// A player who has completely left still fills its engine slot. Such a seat counts as vacant, but
// has to be taken over rather than added to.
bool IsVacant(const Core::Player* seat) { return seat == nullptr || seat->completelyLeftTheGame; }

}  // namespace

// The pointer is stored before the wait because GiveBackOwnershipToPlayer and OnRemoveThePlayer
// look the object up here. The wait is tied to the player's lifetime, since the player is used
// again after it.
Task GameSession::Expect(Network::Player& player) {
  _spawnedPlayers[player.account()] = &player;
  co_await Delay(kTimeToArrive, player.lifetime());
  if (FindPlayerObject(player.account()) == nullptr || !player.isReadyForGame.value()) {
    OnRemoveThePlayer(player.account());
  }
}

// A known account is treated as a reconnection and keeps its record and seat. A new one gets a
// record, unless it reaches a sit-and-go whose seat list has already gone out.
void GameSession::Register(const JoinRequest& request) {
  const std::string& account = request.playerID.str();
  if (Registration* known = FindRegistration(account)) {
    // Unlist later deletes the hosting session by the id in the record, so the record must carry
    // the id of the latest connection.
    known->sessionId = request.sessionId;
    return GiveBackOwnershipToPlayer(account, request.clientID);
  }
  if (_hasSentSeatList && GameUtils::IsSitAndGo()) {
    // Approved just before the start, and too late for it.
    _controller.Dismiss(account, Refusals::kGameAlreadyBegan);
    return OnRemoveThePlayer(account);
  }

  // The wished seat counts only before the start and while it is free. If seat 3 is asked for but
  // another record holds it, the newcomer gets the lowest seat vacant in the engine.
  const bool keepsWish = !IfGameAlreadyStarted() && IsSeatFree(request.seatId);
  const VacantSeat seat = keepsWish ? VacantSeat{request.seatId} : GetFirstVacantSeat();
  players.Add(request.playerID);
  _playerDetails.push_back({.playerName = Net::Text64(request.playerName).str(),
                            .avatarIndex = request.guestAvatarIndex,
                            .account = account,
                            .seatId = seat.seatId,
                            .clientId = request.clientID,
                            .sessionId = request.sessionId});
  // Until the seat list is sent the record alone is enough, because OnStartGameForOnlinePlayers
  // numbers the seats again. Afterwards the newcomer must enter the running engine at once.
  if (_hasSentSeatList) SeatAsInactive(_playerDetails.back(), seat);
}

void GameSession::GiveBackOwnershipToPlayer(const std::string& playerID, Net::ClientId newClientID) {
  Registration* record = FindRegistration(playerID);
  if (record == nullptr) return Log::Info("Failed to find the player object");
  // The account is back from now on: should this connection go too, even before the hand-back, it drops out afresh.
  record->clientId = newClientID;
  // Requires that Expect has stored an object for this account; at throws if there is none.
  Network::Player& player = *_spawnedPlayers.at(playerID);
  player.StopRemovingThePlayer();
  player.HandBackTo(newClientID);
}

bool GameSession::IsSeatFree(int seatId) const {
  // The range test comes first because the number is chosen by the client. Both the engine and the
  // records are searched, as a registered player may not have an engine seat before the start.
  return seatId >= 0 && seatId < kSeatsAtTable && IsVacant(Engine().GetPlayer(seatId)) &&
         std::ranges::find(_playerDetails, seatId, &Registration::seatId) == _playerDetails.end();
}

// Takes the lowest vacant number. If seats 0 and 1 are taken and seat 2 holds a player who left,
// the result is {2, true}; an empty slot 2 gives {2, false}. A full table gives kViewerSeat.
GameSession::VacantSeat GameSession::GetFirstVacantSeat() {
  for (int seatId = 0; seatId < kSeatsAtTable; ++seatId) {
    const Core::Player* seat = Engine().GetPlayer(seatId);
    if (IsVacant(seat)) return {seatId, seat != nullptr};
  }
  return {kViewerSeat};
}

void GameSession::GetFirstVacantSeatv2(const std::function<void(VacantSeat)>& callback) {
  // The callback runs before this returns, or not at all when the table is full, so callers may
  // capture locals by reference.
  if (const VacantSeat seat = GetFirstVacantSeat(); seat.seatId != kViewerSeat) callback(seat);
}

// A viewer skips both seating branches but still gets the snapshot.
void GameSession::SeatAsInactive(const Registration& record, VacantSeat seat) {
  if (seat.replacesLeftPlayer) {
    Engine().SetPlayerAsDummy(record.account, seat.seatId, record.playerName, record.avatarIndex);
  } else if (seat.seatId != kViewerSeat) {
    Engine().AddDummyPlayer(record.account, seat.seatId, record.playerName, record.avatarIndex);
  }
  // The snapshot is asked for after seating, so that it contains the newcomer. The record is
  // captured by copy, because _playerDetails may grow or lose entries before the callback runs.
  GameManager::instance->GetLatestGameData(lifetime().Guard([this, record](const std::string& snapshot) {
    SendDataToLatePlayerClientRpc({.playerId = Net::Text64(record.account),
                                   .data = snapshot,
                                   .playerName = record.playerName,
                                   .guestAvatarIndex = record.avatarIndex,
                                   .seatId = record.seatId,
                                   .additonalPlayersNotInGame = GetAdditionalPlayersNotInCurrentGame()});
  }));
}

Task GameSession::AssignedId(Network::Player& clientPlayer) {
  const std::string& account = clientPlayer.account();
  while (FindRegistration(account) == nullptr) co_await Delay(kRetryInterval, clientPlayer.lifetime());
  // A repeated announcement ends here, so one object is not admitted twice. The record is looked
  // up anew after the wait, as the list may have changed.
  if (FindPlayerObject(account) != nullptr) co_return;
  AdmitPlayerObject(clientPlayer, *FindRegistration(account));
  OnPlayerArrived(clientPlayer);
}

void GameSession::AdmitPlayerObject(Network::Player& player, const Registration& record) {
  StopShutingRoutine();
  CachePlayerObject(record.account, player);
  player.isActive.Set(true);
  player.playerName.Set(Net::Text64(record.playerName));
  player.playerAvatarId.Set(record.avatarIndex);
  // Before the seat list goes out the recorded seat is provisional, so it is not published here.
  if (_hasSentSeatList) player.seatId.Set(record.seatId);
  player.handAmount.Set(GameUtils::tableRule.buyIn);
}

// This is how the players of a private room see each other before the start.
void GameSession::SeatInPrivateLobby(Network::Player& player) {
  if (_controller.hostUserId.empty()) _controller.SwitchHostUser();
  ToggleStartButtonClientRpc(_controller.hostUserId, playerObjectCount());

  GetFirstVacantSeatv2([&](VacantSeat seat) {
    // The lobby seat replaces the one chosen at registration. Record, replicated value and engine
    // must hold the same number.
    Registration& record = *FindRegistration(player.account());
    record.seatId = seat.seatId;
    player.seatId.Set(seat.seatId);
    SeatAsInactive(record, seat);
  });
}

// Sends one notice per online player, all meant for the client named in target. Three players give
// i = 0, 1 and 2, each with count 3; clients with another account drop them in OnSeatNotice.
void GameSession::AssignSeatToPlayers(const PlayerList& onlinePlayers, const std::string& playerId) {
  int seatId = 0;
  for (const Network::Player* player : onlinePlayers) {
    AssignSeatToPlayersClientRpc({.i = seatId++,
                                  .count = static_cast<int>(onlinePlayers.size()),
                                  .playerId = player->ownerClientId(),
                                  .playerName = player->playerName.value().str(),
                                  .avatarId = player->playerAvatarId.value(),
                                  .handAmount = player->handAmount.value(),
                                  .playerUgsId = player->playerId.value(),
                                  .target = Net::Text512(playerId)});
  }
}

}  // namespace Poker
