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
  RunTimer();
  ReportTimeLeft();
}

Task Game::RunTimer() {
  while (_timer > 0) {
    co_await Delay(1s, _timerTokenSource);
    --_timer;
    if (_timer >= kGraceSeconds) ReportTimeLeft();
    if (_timer == kGraceSeconds && _awaitingAction) {
      TriggerEvent({.eventType = GameEvent::Timeout, .playerId = _currentTurnId});
    }
  }
  OnFold();
}

void Game::StopTimer() { _timerTokenSource.Cancel(); }

void Game::ReportTimeLeft() {
  CallListener([this] { onTimerTick.Raise(_currentTurnId, static_cast<std::uint8_t>(_timer - kGraceSeconds)); });
}

}  // namespace Poker::Core
