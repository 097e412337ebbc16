// The end of a betting round: its bets go into the main pot and the side pots.
#include <algorithm>
#include <iterator>
#include <utility>

#include "table/Game.h"
#include "table/GameJson.h"

namespace Poker::Core {
namespace {

constexpr auto kRoundEndPause = 1s;

}  // namespace

Task Game::FinishRound() {
  _currentTurnId = kNoSeat;
  ++_round;

  const bool splits = !_allInThisRound.empty();
  if (splits) SplitSidePots();
  const int potBefore = _currentPot.amount;
  if (splits) SweepBets();
  if (_round == kShowdown && _currentPot.amount != 0) CloseCurrentPot();

  _levels = {};
  _allInThisRound.clear();
  _previousPotAmount = _currentPot.amount;
  const GameEventRow row{.eventType = GameEvent::FinishedRound,
                         .amount = _bigBlind,
                         .oldHandAmount = potBefore,
                         .newHandAmount = _currentPot.amount,
                         .splitPot = _pots.empty() ? std::string() : WritePotsInPlay(_pots)};
  co_await Delay(kRoundEndPause, _cancellationTokenSource);
  TriggerEvent(row);

  if (_round == kShowdown) co_return DecideWinner();
  for (Player& seat : _players) seat.ResetBet();
  if (_round == kFlop) OpenFlopCards(true);
  if (_round == kTurn) OpenTurnCard(true);
  if (_round == kRiver) OpenRiverCard(true);
}

// Closes one pot for each all-in amount of the round: an all-in seat can win from each other seat only what it put in
// itself. What the seats bet beyond the largest all-in is left in front of them.
void Game::SplitSidePots() {
  for (const Player& seat : _players) PutIntoOpenPot(seat.seatId(), -seat.betAmount());

  // The shortest stack is settled first, so each later pot has fewer contenders.
  std::ranges::sort(_allInThisRound, {}, [this](int id) { return Seat(id).totalAllInAmt(); });
  for (const int allInId : _allInThisRound) {
    const int level = Seat(allInId).betAmount();
    if (level == 0) continue;  // It shares the pot of an equal all-in.

    for (Player& seat : _players) {
      const int share = std::min(seat.betAmount(), level);
      seat.DeductBetAmount(share);
      PutIntoOpenPot(seat.seatId(), share);
      if (seat.hasGoneAllIn() && seat.betAmount() == 0) std::erase(_playersInForPot, seat.seatId());
    }
    CloseCurrentPot();
  }
}

void Game::SweepBets() {
  for (Player& seat : _players) {
    if (seat.betAmount() == 0) continue;
    PutIntoOpenPot(seat.seatId(), seat.betAmount());
    seat.ResetBet();
    seat.SetLastAction(GameUtils::ActionStates::None);
  }
}

void Game::CloseCurrentPot() {
  _pots.push_back(std::move(_currentPot));
  _potShares.push_back(std::exchange(_openPotShares, {}));
  _currentPot = {.id = static_cast<int>(_pots.size()), .eligibilePlayerIds = _playersInForPot};
}

// Chips go into the open pot, or come out of it to be split among the side pots, always from one seat's part.
void Game::PutIntoOpenPot(int seatId, int chips) {
  _currentPot.amount += chips;
  const auto seat = static_cast<std::size_t>(seatId);
  if (seat >= _openPotShares.size()) _openPotShares.resize(seat + 1);
  _openPotShares[seat] += chips;
}

void Game::EmptyOpenPot() {
  _currentPot.amount = 0;
  _openPotShares.clear();
}

// The seat folds and loses its claim to every pot. Its bet stays on the table.
void Game::Forfeit(Player& seat) {
  seat.Fold();
  std::erase(_playersInForPot, seat.seatId());
  std::erase(_currentPot.eligibilePlayerIds, seat.seatId());
  for (Pot& pot : _pots) std::erase(pot.eligibilePlayerIds, seat.seatId());
}

PotsHolder Game::PotsInPlay() const {
  PotsHolder holder;
  holder.pots.reserve(_pots.size());
  std::ranges::copy_if(_pots, std::back_inserter(holder.pots), [](const Pot& pot) { return pot.amount != 0; });
  return holder;
}

}  // namespace Poker::Core
