// The one clock of the process. It moves only when the frame loop steps it, so everything that waits or animates
// runs just as well in real time as on a test's stepped time.
#pragma once

#include <chrono>
#include <cstdint>

namespace Poker {

using namespace std::chrono_literals;

// Points and spans of time as the clock keeps them: whole numbers, so that sums are exact.
using Duration = std::chrono::microseconds;

// What a wait or an animation takes as its length: `500ms`, `2s` and `0.25s` all convert to it.
using Seconds = std::chrono::duration<double>;

// Rounded to the nearest, a tie to the even. Most lengths are whole microseconds, which need none of the rounding's
// comparisons: every wait converts its length.
constexpr Duration ToDuration(Seconds seconds) {
  constexpr double kExactLimit = 0x1p52;  // Beyond, not every whole number is a double.
  const double micro = seconds.count() * 1e6;
  if (micro > -kExactLimit && micro < kExactLimit) {
    const auto whole = static_cast<Duration::rep>(micro);
    if (static_cast<double>(whole) == micro) return Duration(whole);
  }
  return std::chrono::round<Duration>(seconds);
}

// Game time follows the time scale; real time does not.
enum class TimeBase { Scaled, Unscaled };

class Clock {
 public:
  // Time from the start of the process to the start of this frame.
  static Duration Now(TimeBase base = TimeBase::Scaled) { return base == TimeBase::Scaled ? _now : _unscaledNow; }

  // Length of this frame.
  static Seconds Delta(TimeBase base = TimeBase::Scaled) { return base == TimeBase::Scaled ? _delta : _unscaledDelta; }

  static std::uint64_t frameCount() { return _frameCount; }

  static double timeScale() { return _timeScale; }
  static void setTimeScale(double scale);

  // The calendar time. It starts at the system's and then moves with the frames.
  static std::chrono::system_clock::time_point UtcNow();
  static void SetUtcNow(std::chrono::system_clock::time_point now);
  // The same as the device's wall clock shows it.
  static std::chrono::local_seconds LocalNow();

 private:
  friend class FrameLoop;
  // Inline, as every frame starts with it.
  static void Tick(Duration elapsed) {
    _unscaledDelta = elapsed;
    _delta = _timeScale == 1.0 ? elapsed : ToDuration(elapsed * _timeScale);
    _unscaledNow += _unscaledDelta;
    _now += _delta;
    ++_frameCount;
  }

  static inline Duration _now{};
  static inline Duration _unscaledNow{};
  static inline Duration _delta{};
  static inline Duration _unscaledDelta{};
  static inline std::uint64_t _frameCount = 0;
  static inline double _timeScale = 1.0;
};

}  // namespace Poker
