#include "platform/runtime/Clock.h"

#include <algorithm>

namespace Poker {
namespace {

std::chrono::system_clock::time_point calendarAtStart = std::chrono::system_clock::now();

}  // namespace

void Clock::setTimeScale(double scale) { _timeScale = std::max(scale, 0.0); }

std::chrono::system_clock::time_point Clock::UtcNow() { return calendarAtStart + _unscaledNow; }

void Clock::SetUtcNow(std::chrono::system_clock::time_point now) { calendarAtStart = now - _unscaledNow; }

void Clock::Tick(Duration elapsed) {
  _unscaledDelta = elapsed;
  _delta = _timeScale == 1.0 ? elapsed : ToDuration(elapsed * _timeScale);
  _unscaledNow += _unscaledDelta;
  _now += _delta;
  ++_frameCount;
}

}  // namespace Poker
