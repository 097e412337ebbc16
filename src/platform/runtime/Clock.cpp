/*
 * Derives the calendar time from a starting point plus the unscaled frame time, so it ignores the
 * time scale and stands still within a frame.
 */
#include "platform/runtime/Clock.h"

#include <algorithm>
#include <ctime>

namespace Poker {
namespace {

std::chrono::system_clock::time_point calendarAtStart = std::chrono::system_clock::now();

}  // namespace

void Clock::setTimeScale(double scale) { _timeScale = std::max(scale, 0.0); }

std::chrono::system_clock::time_point Clock::UtcNow() { return calendarAtStart + _unscaledNow; }

// Takes off the time already run, so that UtcNow gives exactly `now` in this frame.
void Clock::SetUtcNow(std::chrono::system_clock::time_point now) { calendarAtStart = now - _unscaledNow; }

std::chrono::local_seconds Clock::LocalNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(UtcNow());
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::local_seconds(std::chrono::seconds(now + local.tm_gmtoff));
}

}  // namespace Poker
