// A client's seats, as the table server gives them out.
#include <algorithm>

#include "flow/AppShell.h"
#include "flow/GameManager.h"
#include "flow/Plausibility.h"
#include "foundation/GameUtils.h"
#include "platform/runtime/Log.h"

namespace Poker {
namespace {

// Every seat the clients hear of goes out through this one event. A viewer's entry is dropped
// here, so callers can pass one on without checking.
void Announce(const SeatEntry& entry, bool isLocalPlayer, bool active) {
  if (entry.seatId == kViewerSeat) return;
  TableEvents::onAssignedSeat.Raise({.playerId = entry.seatId,
                                     .relativeLocalSeatId = entry.relativeSeatId,
                                     .isLocalPlayer = isLocalPlayer,
                                     .playerName = entry.playerName,
                                     .avatarId = entry.avatarId,
                                     .handAmount = entry.handAmount,
                                     .ugsID = entry.ugsID,
                                     .active = active});
}

}  // namespace

// Computer players have no account, and neither has a player who is not signed in.
bool GameManager::IsLocalAccount(const std::string& ugsID) const {
  // Two empty strings would compare equal, so without the first test a computer player would pass
  // for the local one whenever nobody is signed in.
  return !ugsID.empty() && ugsID == shell().accountID();
}

// Call this after _localId has been set, because the relative place is worked out from it. Until
// the local seat is known the entry stays kUnplaced.
SeatEntry GameManager::EntryAt(int id, const std::string& playerName, int avatarId, int handAmount,
                               const std::string& ugsID) const {
  const int place = _localId == Core::kNoSeat ? SeatEntry::kUnplaced : GetRelativeLocalId(id);
  return {id, place, playerName, avatarId, handAmount, ugsID};
}

// Runs once the local seat is known and announces the entries that could not be placed before.
// They go out as remote and active.
void GameManager::AnnounceWaitingSeats() {
  for (const SeatEntry& entry : _playingIds.PlaceWaiting(_localId)) Announce(entry, false, true);
}

// A player who came after the start of the game sits out until a seat list deals them in.
void GameManager::AnnounceLocalSeat(const SeatEntry& entry, bool gameStarted) {
  // Out of funds always means inactive. Otherwise the player is active before the start, or once a
  // seat list has been handled since the last ResetLocalId.
  Announce(entry, true, !_seating.isLocalPlayerOutOfFunds && (!gameStarted || _seating.onStartGameWasCalled));
  AnnounceWaitingSeats();
}

// A refusal leaves _localId as it was, so callers must stop on false and neither record nor
// announce the entry.
bool GameManager::TakeLocalSeat(int id) {
  if (!IsSeatOrViewer(id) || IsLeaving()) return false;
  _localId = id;
  return true;
}

// Takes a number counted from one, unlike the overload below: 3 means seat 2, and 0 or less is
// ignored. It only sets the seat and the viewer mode; recording the player is left to the caller.
void GameManager::AssignLocalSeat(int id) {
  if (id < 1 || !TakeLocalSeat(id - 1)) return;
  if (_localId == kViewerSeat) _visit.isViewMode = true;
  isViewerMode.Raise(_localId == kViewerSeat);
}

void GameManager::AssignLocalSeat(int id, int /*count*/, const std::string& playerName, int avatarId, int handAmount,
                                  const std::string& ugsID, bool fromServer) {
  // Once the session has started, only the server may still change the local seat. The test comes
  // first so that a refused call does not touch _localId.
  if ((!fromServer && HasSessionStarted()) || !TakeLocalSeat(id)) return;
  const SeatEntry entry = EntryAt(id, playerName, avatarId, handAmount, ugsID);
  _playingIds.Move(entry);
  AnnounceLocalSeat(entry, HasSessionStarted());
}

void GameManager::ForceAssignLocalSeat(int id, int /*count*/, const std::string& playerName, int avatarId,
                                       int handAmount, const std::string& ugsID) {
  // Unlike AssignLocalSeat, this has no check for a running session, and it asks the shell whether
  // the game has started.
  if (!TakeLocalSeat(id)) return;
  const SeatEntry entry = EntryAt(id, playerName, avatarId, handAmount, ugsID);
  _playingIds.Add(entry);
  AnnounceLocalSeat(entry, shell().gameStarted());
}

// Takes the seat without recording an entry in _playingIds, and announces it as not local. It
// shows as active only while the session has not started.
void GameManager::AssignLocalSeatTemporary(int id, int /*count*/, const std::string& playerName, int avatarId,
                                           int handAmount, const std::string& ugsID, bool /*fromServer*/) {
  if (TakeLocalSeat(id)) Announce(EntryAt(id, playerName, avatarId, handAmount, ugsID), false, !HasSessionStarted());
}

// The entry is recorded even while the local seat is unknown. Its announcement then has to wait,
// since there is no relative place to show it at.
void GameManager::SeatRemotePlayer(const SeatEntry& entry, bool active) {
  if (!IsSeatOrViewer(entry.seatId) || IsLeaving()) return;
  _playingIds.Move(entry);
  if (_localId != Core::kNoSeat) Announce(entry, false, active);
}

void GameManager::AssignRemoteSeat(int id, const std::string& playerName, int avatarId, int handAmount,
                                   const std::string& ugsID) {
  // With the local seat known and the session running, a seat that is already held keeps its
  // player. The next seat list is what replaces everybody.
  const bool isTakenInRunningGame = _localId != Core::kNoSeat && HasSessionStarted() && _playingIds.HoldsSeat(id);
  if (id != _localId && !isTakenInRunningGame) {
    SeatRemotePlayer(EntryAt(id, playerName, avatarId, handAmount, ugsID), true);
  }
}

void GameManager::AssignRemoteSeatAsInactive(int id, const std::string& playerName, int avatarId, int handAmount,
                                             const std::string& ugsID) {
  // Inactive only once the session has started; before that the player is announced as active.
  SeatRemotePlayer(EntryAt(id, playerName, avatarId, handAmount, ugsID), !HasSessionStarted());
}

void GameManager::RemovePlayerId(int /*seatId*/, const std::string& ugsID) {
  // Entries are removed by account, since a new seat list can give the same player another number.
  // Players without an account stay until the entries are cleared or replaced.
  if (!ugsID.empty()) _playingIds.Remove(ugsID);
}

// News of the local player's own seat is ignored altogether. A leaver without a seat still changes
// the player count for the start button, but frees no place at the table.
void GameManager::OnPlayerLeft(int seatId, const std::string& hostUserId, int playersRemaining) {
  const bool hadSeat = IsSeat(seatId);
  if (hadSeat && seatId == _localId) return;
  ToggleStartButton(hostUserId, playersRemaining);
  if (hadSeat) onLeftTableCompletely.Raise(seatId, GetRelativeLocalId(seatId));
}

void GameManager::OnRemoteStartGame(const std::vector<PlayerDetail>& playerList, RuleMode ruleMode) {
  if (IsLeaving()) return;
  // Checked before anything changes, so a dropped list leaves the seats, the rule and the flags of
  // the current hand alone.
  if (!IsPlausible(playerList, ruleMode)) return Log::Warning("Dropped a bad seat list");
  RemoteStartedGame(playerList, ruleMode);
}

void GameManager::RemoteStartedGame(const std::vector<PlayerDetail>& playerList, RuleMode ruleMode) {
  if (std::exchange(_visit.isViewMode, false)) isViewerMode.Raise(false);
  GameUtils::tableRule.selectedRuleMode = ruleMode;
  StopTheCheck();

  _playingIds.Clear();
  bool isSeated = false;
  // Seats are numbered by place in the list, as on the server. If the local player is third,
  // seatId is 2, AssignLocalSeat gets 3 and _localId becomes 2. Should the account appear twice,
  // the first place counts.
  for (int seatId = 0; const PlayerDetail& player : playerList) {
    if (IsLocalAccount(player.ugsID) && !std::exchange(isSeated, true)) AssignLocalSeat(seatId + 1);
    _playingIds.Replace(
        {seatId++, SeatEntry::kUnplaced, player.pName, player.guestAvatarId, player.amount, player.ugsID});
  }
  // Has to wait for the end of the loop: the local player may be last in the list, and no relative
  // place is right before that seat is known.
  AnnounceWaitingSeats();

  // Set before the event, so that a local seat announced from a handler already counts as dealt
  // in. The late-joiner flag is cleared only after the handlers have run.
  _seating.onStartGameWasCalled = true;
  onStartGame.Raise(playerList, ruleMode);
  _seating.onJoinedLateFlag = false;

  if (!GameUtils::IsSitAndGo()) return;
  AnnouncePrizes(static_cast<int>(playerList.size()));
  // This runs for every hand, but the buy-in is paid once per visit. The seat is tested first, so
  // that merely watching does not use up the flag.
  if (isSeated && !std::exchange(_visit.alreadyCutCoins, true)) PayBuyIn();
}

// Clearing _seating also lets the prizes be announced again. What _visit holds stays, including
// that the buy-in has been paid.
void GameManager::ResetLocalId() {
  _localId = Core::kNoSeat;
  _playingIds.Clear();
  _seating = {};
}

void GameManager::ResetPlayers() { shell().OnResetPlayers(); }

}  // namespace Poker
