// The opening of a hand: the button, the blinds and the deal. Players can leave during any pause of it, so each step
// looks at who is still there.
#include <algorithm>
#include <utility>

#include "table/Game.h"

namespace Poker::Core {
namespace {

constexpr auto kSitAndGoOpeningWait = 5s;

int HoleCardsPerSeat() {
  if (GameUtils::IsOmaha()) return 4;
  return GameUtils::IsTexasHoldEm() || GameUtils::IsFoldOrAllIn() || GameUtils::IsSitAndGo() ? 2 : 0;
}

}  // namespace

Task Game::InitGame() {
  Dispose();
  _currentGameplayState = GameplayState::Distribution;
  if (GameUtils::IsSitAndGo() && _sitAndGoNumberOfPlayers == -1) _sitAndGoNumberOfPlayers = GetPlayerCount();

  if (!CanStartHand()) {
    WaitForPlayers();
    co_return;
  }

  _alreadyPlayedAGame = true;
  gameIsPaused = false;
  _deck.ShuffleDeck();
  AssignDealer();
  if (GameUtils::IsSitAndGo() && !std::exchange(_firstRound, true)) {
    co_await Delay(kSitAndGoOpeningWait, _cancellationTokenSource);
  }
  TriggerEvent({.eventType = GameEvent::AssignDealer, .playerId = _dealerId});
  co_await Delay(WAITTIME, _cancellationTokenSource);
  if (BetSmallBlind()) co_await Delay(WAITTIME, _cancellationTokenSource);
  if (BetBigBlind()) co_await Delay(WAITTIME, _cancellationTokenSource);
  co_await DistributeCards();
  _currentGameplayState = GameplayState::OngoingGame;
  SetTurn();
}

bool Game::CanStartHand() const {
  return GetActivePlayersCount() >= 2 && (!GameUtils::IsFoldOrAllIn() || CountSeats<&Player::HoldsBuyIn>() >= 2);
}

void Game::WaitForPlayers() {
  _currentGameplayState = GameplayState::SuspendedTable;
  _previousPotAmount = 0;

  const int lastStanding = GetNextForPreGame(kNoSeat);
  if (_alreadyPlayedAGame && (lastStanding != kNoSeat || !GameUtils::IsSitAndGo())) {
    TriggerEvent({.eventType = GameEvent::TableWinner,
                  .playerId = lastStanding,
                  .cardId = GetPlayerCount(),
                  .amount = _sitAndGoNumberOfPlayers});
  }

  gameIsPaused = true;
  _dealerId = 0;
  _smallBlindId = kNoSeat;
  _bigBlindId = kNoSeat;
}

// Moves the button on and clears what the last hand left; the opening then announces the dealer.
void Game::AssignDealer() {
  _dealerId = GetNext(_dealerId);
  _round = kPreFlop;
  _previousPotAmount = 0;
  _pots.clear();
  _potShares.clear();
  _levels = {};
  _allInThisRound.clear();
}

bool Game::BetSmallBlind() {
  const bool dealerPosts = GetActivePlayersCount() == 2 && _dealerId != kNoSeat && Seat(_dealerId).active();
  _smallBlindId = dealerPosts ? _dealerId : GetNext(_dealerId);
  return PostBlind(GameEvent::SmallBlind, _smallBlindId, _smallBlind);
}

bool Game::BetBigBlind() {
  const int next = GetNext(_smallBlindId);
  _bigBlindId = next != _smallBlindId ? next : kNoSeat;
  return PostBlind(GameEvent::BigBlind, _bigBlindId, _bigBlind);
}

// A blind is not an action: the seat still gets its turn. The larger blind posted is the bet to match. False when
// nobody posts it; one that is posted is shown for a pause, which the opening of the hand takes.
bool Game::PostBlind(GameEvent blind, int seatId, int amount) {
  if (seatId == kNoSeat) return false;
  _currentTurnId = seatId;
  const GameEventRow row = PlaceBet(blind, Seat(seatId), amount);
  const int highestBet = std::max(_levels.currentHighestBet, row.amount);
  _levels = {.currentHighestBet = highestBet, .currentRaisedAmount = highestBet};
  TriggerEvent(row);
  return true;
}

// One card at a time around the table, starting left of the dealer; then the whole board, face down. No card is burnt.
Task Game::DistributeCards() {
  int nextCard = 0;
  for (int lap = 0; lap < HoleCardsPerSeat(); ++lap) {
    for (int offset = 1; offset <= SeatCount(); ++offset) {
      Player& seat = Seat((_dealerId + offset) % SeatCount());
      if (!seat.active()) continue;
      const int cardId = _deck[nextCard++].id;
      seat.AddCard(cardId);
      TriggerEvent({.eventType = GameEvent::AddToHand,
                    .playerId = seat.seatId(),
                    .cardId = cardId,
                    .amount = HandCodeOf(seat, {})});
      co_await Delay(WAITTIME, _cancellationTokenSource);
    }
  }

  _communityCards.clear();
  while (_communityCards.size() < kBoardSize) _communityCards.push_back(_deck[nextCard++].id);
  co_await Delay(WAITTIME, _cancellationTokenSource);
}

}  // namespace Poker::Core
