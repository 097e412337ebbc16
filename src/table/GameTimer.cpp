// The turn timer. The seat is shown 30 seconds, is warned when they are gone, and is folded two seconds later.
#include "table/Game.h"

namespace Poker::Core {
namespace {

constexpr int kShownSeconds = 30;
constexpr int kGraceSeconds = 2;

}  // namespace

void Game::StartTimer() {
  _timerTokenSource.Reset();
  _timer = kShownSeconds + kGraceSeconds;
  WaitOneSecond();
  ReportTimeLeft();
}

// A plain timer rather than a coroutine that waits on the source, since the seconds are most of a hand's waits. It
// keeps what such a wait did: stopping the timer ends the count, and so does a source cancelled while the seat is told.
void Game::WaitOneSecond() {
  if (_timerTokenSource.isCancelled()) return;
  _turnClock.Start(
      1s, [](void* game) { static_cast<Game*>(game)->TickTurnTimer(); }, this);
}

void Game::TickTurnTimer() {
  --_timer;
  if (_timer >= kGraceSeconds) ReportTimeLeft();
  if (_timer == kGraceSeconds && _awaitingAction) {
    TriggerEvent({.eventType = GameEvent::Timeout, .playerId = _currentTurnId});
  }
  if (_timer > 0) {
    WaitOneSecond();
  } else {
    OnFold();
  }
}

void Game::StopTimer() {
  _timerTokenSource.Cancel();
  _turnClock.Stop();
}

// With nobody listening there is nothing to tell, and nobody who could end the step: most seconds go unheard.
void Game::ReportTimeLeft() {
  if (!onTimerTick.hasSubscribers()) return;
  CallListener([this] { onTimerTick.Raise(_currentTurnId, static_cast<std::uint8_t>(_timer - kGraceSeconds)); });
}

}  // namespace Poker::Core
