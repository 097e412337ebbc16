// A callback that waits for a time on the clock. Every wait of the runtime is one of these.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/runtime/Clock.h"

namespace Poker {

// Fires in the first frame in which its delay has passed, and never in the frame that started it. Timers due in the
// same frame fire by due time, then in the order they were started. Destroying a timer stops it.
class Timer {
 public:
  Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { Stop(); }

  // Replaces what the timer was waiting for. The callback may restart or destroy the timer.
  void Start(Seconds delay, std::function<void()> callback, TimeBase base = TimeBase::Scaled);
  // The same with `run(context)`, which every wait uses: it spares wrapping a pointer in a std::function. The delay is
  // in the clock's units, so that a wait converts its length where it is made, and a constant one not at all.
  // Inline, as every wait starts one.
  void Start(Duration delay, void (*run)(void*), void* context, TimeBase base = TimeBase::Scaled) {
    Stop();
    if (run == nullptr) return;
    _run = run;
    _context = context;
    Begin(delay, base);
  }
  // Inline, since every wait ends by destroying a timer that has already fired.
  void Stop() {
    if (isRunning()) Halt();
  }
  bool isRunning() const { return _run != nullptr || _callback != nullptr; }

  // Real time until the next timer of the process is due; nothing when none will ever be.
  static std::optional<Duration> TimeUntilNext();

 private:
  friend class FrameLoop;
  static void FireDue();
  static void FireDue(TimeBase base);
  static bool FiresNow(const Timer* first, TimeBase base);
  // The same as TimeUntilNext, with `none` for nothing: returned in a register, where an optional went through memory.
  static Duration TimeUntilNextOr(Duration none);
  void Begin(Duration delay, TimeBase base);
  void Unlink();
  void Halt();

  std::function<void()> _callback;
  void (*_run)(void*) = nullptr;
  void* _context = nullptr;
  // Neighbours in the queue of its time base, which runs from the next to fire to the last.
  Timer* _earlier = nullptr;
  Timer* _later = nullptr;
  TimeBase _base = TimeBase::Scaled;
  Duration _due{};
  std::uint64_t _startFrame = 0;
};

}  // namespace Poker
