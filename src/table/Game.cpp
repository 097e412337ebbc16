#include "table/Game.h"

#include <algorithm>
#include <utility>

#include "table/odds/OddsCalculator.h"

namespace Poker::Core {
namespace {

constexpr int kSitAndGoSmallBlind = 5;

}  // namespace

Game::Game(EventCallbacks eventCallbacks, int smallBlind, int numberOfPlayers, bool isCheatEnabled,
           std::string_view sequence)
    : _eventCallbacks(std::make_shared<const EventCallbacks>(std::move(eventCallbacks))),
      _numberOfPlayers(numberOfPlayers),
      _smallBlind(GameUtils::IsSitAndGo() ? kSitAndGoSmallBlind : smallBlind),
      _bigBlind(2 * _smallBlind),
      _oddsCalculator(std::make_unique<Odds::OddsCalculator>()) {
  if (isCheatEnabled) _deck.RearrangeDeck(sequence);
}

Game::~Game() = default;

void Game::Dispose() {
  _awaitingAction = false;
  _cancellationTokenSource.Reset();
  StopTimer();
}

void Game::TriggerEvent(const GameEventRow& row) {
  const auto callbacks = _eventCallbacks;
  if (*callbacks) CallListener([&] { (*callbacks)(row); });
}

// Listeners can seat late joiners, which moves the seats in memory. So loops that report events go by number, and no
// reference to a seat is used after an event.
int Game::SeatCount() const { return std::min(_numberOfPlayers, GetPlayerCount()); }

// The next seat after `id` that can act, or with `ignoreAllInFlag` the next active one. That may be `id` itself;
// kNoSeat when there is none.
int Game::GetNext(int id, bool ignoreAllInFlag) const {
  const int seats = SeatCount();
  for (int step = 0; step < seats; ++step) {
    id = id + 1 < seats ? id + 1 : 0;
    const Player& seat = _players[id];
    if (ignoreAllInFlag ? seat.active() : seat.CanAct()) return id;
  }
  return kNoSeat;
}

}  // namespace Poker::Core
