// Who sits at the table, and with how many chips: seating, late joiners, rebuys, leaving and restarting.
#include <algorithm>
#include <utility>

#include "table/Game.h"
#include "table/SitAndGoPrizes.h"

namespace Poker::Core {
namespace {

// Turns seat lists into seats and seats back into lists. SeatPlayers rebuilds `_players` from
// details, carries over who left or was knocked out, then answers whoever waited for the seating.
// Between hands DetailOf makes the details again: offline and server restarts feed them straight
// back to SeatPlayers and call InitGame, while online play publishes them in `currentPlayerList`
// and raises RefreshPlayerList. Once play has begun, a leaver's seat stays in the list, marked,
// until a new list is drawn up.
Player Placeholder(std::string ugsId, int seatId, std::string playerName, int avatarId) {
  Player seat(seatId, GameUtils::tableRule.buyIn, false, std::move(playerName), avatarId, std::move(ugsId));
  seat.SetAsActive(false);
  return seat;
}

// Under All-in-or-Fold nobody takes more than the buy-in into a hand.
PlayerDetail DetailOf(const Player& seat, std::size_t newSeatId) {
  const int stack = seat.handAmount();
  // Callers pass the length of the list they are filling, read before the entry is added, so seats
  // are renumbered 0, 1, 2. With a buy-in of 100, a stack of 250 goes in as 100 under
  // All-in-or-Fold and a stack of 40 stays 40.
  return {.seatId = static_cast<int>(newSeatId),
          .amount = GameUtils::IsFoldOrAllIn() ? std::min(stack, GameUtils::tableRule.buyIn) : stack,
          .isAI = seat.isAI(),
          .pName = seat.playerName,
          .ugsID = seat.ugsId,
          .guestAvatarId = seat.avatarId,
          .isActive = seat.active(),
          .fakePlayer = seat.isFake()};
}

// Seat numbers change between hands. Players without an account are told apart by their looks and then by their order,
// which never changes.
bool LooksAlike(const Player& before, const Player& now) {
  return before.isAI() == now.isAI() && before.playerName == now.playerName && before.avatarId == now.avatarId;
}

// A list of seats, or of pointers to them.
const Player& SeatOf(const Player& seat) { return seat; }
const Player& SeatOf(const Player* seat) { return *seat; }

// An account that left and came back is listed twice; the seat it holds now is the one that counts.
template <class Seats>
auto FindAccount(Seats& seats, std::string_view ugsId) {
  // SeatOf is overloaded and cannot be passed as a projection by name; the lambda picks the
  // overload for seats or pointers.
  const auto seatOf = [](const auto& entry) -> const Player& { return SeatOf(entry); };
  const auto present = std::ranges::find_if(
      seats, [ugsId](const Player& seat) { return seat.ugsId == ugsId && !seat.completelyLeftTheGame; }, seatOf);
  return present != seats.end() ? present
                                : std::ranges::find_if(
                                      seats, [ugsId](const Player& seat) { return seat.ugsId == ugsId; }, seatOf);
}

}  // namespace

void Game::InitTable(const std::vector<PlayerDetail>& playerDetails) {
  // Set before seating, because a snapshot that is waiting goes out during the seating and carries
  // this state.
  _currentGameplayState = GameplayState::Distribution;
  InitPlayers(playerDetails);
}

void Game::InitPlayers(const std::vector<PlayerDetail>& playerDetails) try {
  SeatPlayers(playerDetails);
} catch (const OperationCancelled&) {
}

void Game::InitPlayers() {
  Dispose();
  _players.clear();
  _playersInForPot.clear();
  _communityCards.clear();
  _currentPot = {};
  _openPotShares.clear();
  // From here on GetLatestGameData answers at once. OnSendLatestStateAfterInitialize depends on
  // that, or its request would only be stored again.
  hasPlayersBeenIntialized = true;
}

void Game::SeatPlayers(const std::vector<PlayerDetail>& playerDetails) {
  // The seats take the room that the seats before last held: an offline table is seated anew for every hand.
  std::vector<Player> previousSeats = std::exchange(_players, std::move(_spareSeats));
  // This clears `_players`, so the old seats must have been moved out first; FollowOccupants still
  // needs them.
  InitPlayers();

  // `gameStart` turns true at the end of the first seating, so the starting stacks are handed out
  // once and later seatings keep the amounts in the list.
  const bool handsOutTournamentChips = GameUtils::IsSitAndGo() && !gameStart;
  _players.reserve(playerDetails.size());
  for (const PlayerDetail& detail : playerDetails) {
    const int stack = handsOutTournamentChips ? kSitAndGoStack : std::max(detail.amount, 0);
    // The count is read before the seat is added, so the seat's number is its index in `_players`.
    // The number in the detail is not used.
    Player& seat =
        _players.emplace_back(GetPlayerCount(), stack, detail.isAI, detail.pName, detail.guestAvatarId, detail.ugsID);
    // A seat without chips sits out even when the list calls it active, which also holds for
    // RestartOffline when it deals everyone in.
    seat.SetAsActive(detail.isActive && stack > 0);
    if (detail.fakePlayer) seat.SetAsFake();
  }
  FollowOccupants(previousSeats);
  previousSeats.clear();
  _spareSeats = std::move(previousSeats);

  for (const Player& seat : _players) {
    if (seat.active()) _playersInForPot.push_back(seat.seatId());
  }
  _currentPot.eligibilePlayerIds = _playersInForPot;
  _numberOfPlayers = GetPlayerCount();
  gameStart = true;

  OnSendLatestStateAfterInitialize();
  // The list is emptied before the calls, so each listener hears of one seating, and one that
  // registers during a call waits for the next.
  for (const auto& listener : std::exchange(onPlayerInitialized, {})) CallListener(listener);
}

// Having left the table or been knocked out stays with the player, whatever the new seat list says. A seat found
// leaves the list of those not yet found, which points at the old seats so that taking one out moves no player.
void Game::FollowOccupants(const std::vector<Player>& previousSeats) {
  std::vector<const Player*> unfound;
  unfound.reserve(previousSeats.size());
  for (const Player& seat : previousSeats) unfound.push_back(&seat);
  // IsEliminated goes by the old seat numbers, so the new ones are gathered apart and replace the
  // list only after the loop. If old seat 0 is gone and old seat 2 was knocked out, the latter may
  // now be listed as 1.
  std::vector<int> eliminated;
  for (Player& seat : _players) {
    const auto before =
        seat.ugsId.empty()
            ? std::ranges::find_if(unfound, [&seat](const Player* other) { return LooksAlike(*other, seat); })
            : FindAccount(unfound, seat.ugsId);
    if (before == unfound.end()) continue;
    if ((*before)->completelyLeftTheGame) seat.MarkAsLeft();
    if (IsEliminated((*before)->seatId())) eliminated.push_back(seat.seatId());
    unfound.erase(before);
  }
  _sitAndGoEliminatedPlayers = std::move(eliminated);
}

const Player* Game::GetPlayer(int seatId) const {
  // Searched by number rather than indexed: a seat erased before the game starts leaves the later
  // ones with their old numbers.
  const auto seat = std::ranges::find(_players, seatId, &Player::seatId);
  return seat != _players.end() ? &*seat : nullptr;
}

Player* Game::GetPlayer(int seatId) { return const_cast<Player*>(std::as_const(*this).GetPlayer(seatId)); }

int Game::GetActivePlayersCount() const { return CountSeats<&Player::active>(); }

void Game::SetPlayerAsDummy(std::string ugsid, int seatid, std::string playerName, int avatarid) {
  if (seatid < 0 || seatid >= GetPlayerCount()) return;
  Player newcomer = Placeholder(std::move(ugsid), seatid, std::move(playerName), avatarid);
  // The bet has to be taken over before the assignment below overwrites the old seat.
  newcomer.TakeOverBet(Seat(seatid));
  Seat(seatid) = std::move(newcomer);
}

void Game::AddDummyPlayer(std::string ugsid, int seatid, std::string playerName, int avatarid) {
  _players.push_back(Placeholder(std::move(ugsid), seatid, std::move(playerName), avatarid));
}

void Game::AddFunds(int seatId, int amount) try {
  Player* seat = GetPlayer(seatId);
  if (seat != nullptr && !seat->completelyLeftTheGame) CreditFunds(*seat, amount);
} catch (const OperationCancelled&) {
}

void Game::CreditFunds(Player& seat, int amount) {
  const int oldStack = seat.handAmount();
  // An amount of at least the buy-in is a target for the stack; a smaller one is added to it. With
  // a buy-in of 1000 and a stack of 300, 1000 adds 700 and 200 adds 200. A stack of 1500 given
  // 1000 gains nothing, as the difference is held at 0.
  const bool topsUp = amount >= GameUtils::tableRule.buyIn;
  seat.AddFunds(std::max(topsUp ? amount - oldStack : amount, 0));
  seat.isOutOfFunds = false;

  using enum GameplayState;
  const GameplayState state = _currentGameplayState;
  // Between hands the seat is in at once. In the other states, the countdown included, the flag
  // makes the next RestartOffline mark every seat active.
  if (state == PreGame || state == PostGame || state == SuspendedTable) {
    seat.SetAsActive(true);
  } else {
    _offlineAddedFunds = true;
  }

  TriggerEvent({.eventType = GameEvent::AddFunds,
                .playerId = seat.seatId(),
                .amount = amount,
                .oldHandAmount = oldStack,
                .newHandAmount = seat.handAmount(),
                .canCheck = seat.active()});
  if (gameIsPaused) TriggerEvent({.eventType = GameEvent::RestartGame});
}

Task Game::LeftTheGame(int seatId) {
  if (!gameStart) {
    std::erase_if(_players, [seatId](const Player& seat) { return seat.seatId() == seatId; });
    co_return;
  }
  Player* seat = GetPlayer(seatId);
  if (seat == nullptr || seat->completelyLeftTheGame) co_return;

  seat->MarkAsLeft();
  FoldOnQuit(seatId);
  const GameEventRow row{.eventType = GameEvent::LeftGame, .playerId = seatId, .splitPot = seat->ugsId};
  TriggerEvent(row);

  // If the leaver was to act, Fold ends its turn. Otherwise the turn belongs to another seat and
  // is closed only when the betting has lost its point: with seats 0 and 1 left and seat 1 to act,
  // seat 0 leaving ends it.
  if (_awaitingAction && _currentTurnId == seatId) {
    co_await Fold();
  } else if (_awaitingAction && (CountSeats<&Player::IsContending>() == 1 || LoneSeatOwesOnlyTheGone())) {
    // Nobody is left to bet against, or nobody but the seat that left.
    CloseTurn();
    EndTurn();
  } else if (_currentGameplayState == GameplayState::Distribution && _numberOfPlayers == 1) {
    Dispose();
    SuspendTable();
  }
}

// A fold out of turn: it raises no event and ends no turn.
void Game::FoldOnQuit(int seatId) {
  // LeftTheGame has already found this seat, so the lookup is not null.
  Player& seat = *GetPlayer(seatId);
  Forfeit(seat);
  seat.PlayedTheRound();
}

// Unlike the overload that takes a seat number, this only looks up the account's seat and changes
// nothing; kNoSeat means it has none.
int Game::LeftTheGame(std::string_view playerId) const {
  const auto seat = FindAccount(_players, playerId);
  return seat != _players.end() ? seat->seatId() : kNoSeat;
}

void Game::SuspendTable() try {
  for (int id = 0; id < SeatCount(); ++id) {
    Player& seat = Seat(id);
    // Read before ResetBet, since the event needs it: a bet of 50 returned to a stack of 200 is
    // reported as 200 going to 250.
    const int bet = seat.betAmount();
    seat.GetBack(bet);
    seat.ResetBet();
    TriggerEvent({.eventType = GameEvent::DeclareWinners,
                  .playerId = id,
                  .amount = bet,
                  .oldHandAmount = seat.handAmount() - bet,
                  .newHandAmount = seat.handAmount()});
  }
} catch (const OperationCancelled&) {
}

void Game::RestartGame() try {
  TriggerEvent({.eventType = GameEvent::NewGame});
  if (!GameUtils::isOnlineGame()) return RestartOffline();

  currentPlayerList.clear();
  for (const Player& seat : _players) {
    PlayerDetail& detail = currentPlayerList.emplace_back(DetailOf(seat, currentPlayerList.size()));
    if (GameUtils::IsFoldOrAllIn()) detail.isActive = seat.HoldsBuyIn();
  }
  TriggerEvent({.eventType = GameEvent::RefreshPlayerList});
} catch (const OperationCancelled&) {
}

void Game::RestartOffline() {
  // Read and cleared together, so added funds affect one restart only.
  const bool dealsEveryoneIn = std::exchange(_offlineAddedFunds, false);
  std::vector<PlayerDetail> details;
  details.reserve(_players.size());
  for (const Player& seat : _players) {
    PlayerDetail& detail = details.emplace_back(DetailOf(seat, details.size()));
    // Without account ids, FollowOccupants matches these seats by their looks and order.
    detail.ugsID.clear();
    detail.fakePlayer = false;
    if (dealsEveryoneIn) detail.isActive = true;
  }
  // InitPlayers would swallow a cancellation and InitGame would still run; from SeatPlayers it
  // passes through and skips the deal.
  SeatPlayers(details);
  InitGame();
}

// The players who are still here, numbered without gaps.
void Game::HandOverSeatList() {
  currentPlayerList.clear();
  for (const Player& seat : _players) {
    if (seat.completelyLeftTheGame) continue;
    PlayerDetail& detail = currentPlayerList.emplace_back(DetailOf(seat, currentPlayerList.size()));
    if (GameUtils::IsFoldOrAllIn()) detail.amount = GameUtils::tableRule.buyIn;
  }
  TriggerEvent({.eventType = GameEvent::RefreshPlayerList});
}

void Game::StarNewGameOnServer() try {
  for (int id = 0; id < SeatCount(); ++id) {
    Player& seat = Seat(id);
    seat.ResetProfile();
    if (seat.handAmount() >= _bigBlind) continue;
    // The fold marks the seat for removal below, so it comes after ResetProfile. With a big blind
    // of 20, a stack of 20 stays and 19 goes.
    seat.Fold();
    seat.isOutOfFunds = true;
    TriggerEvent({.eventType = GameEvent::OutOfFunds, .playerId = id});
  }
  TriggerEvent({.eventType = GameEvent::NewGame});

  // Erased only after the loop, which reaches seats by index and reports them under their old
  // numbers.
  std::erase_if(_players, [](const Player& seat) { return seat.hasFolded() || seat.completelyLeftTheGame; });
  std::vector<PlayerDetail> details;
  for (const Player& seat : _players) details.push_back(DetailOf(seat, details.size()));
  SeatPlayers(details);
  InitGame();
} catch (const OperationCancelled&) {
}

}  // namespace Poker::Core
