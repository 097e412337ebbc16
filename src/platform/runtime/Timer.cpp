#include "platform/runtime/Timer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/runtime/Failure.h"

namespace Poker {
namespace {

// The running timers of one time base, linked through the timers themselves so that starting and stopping one
// allocates nothing. There are seldom more than a few dozen, and a new one mostly goes last.
struct Queue {
  Timer* first = nullptr;
  Timer* last = nullptr;
};

// Plain pointers, so that timers held by other statics can still stop themselves at exit.
constinit std::array<Queue, 2> queues{};

Queue& QueueOf(TimeBase base) { return queues[static_cast<std::size_t>(base)]; }

}  // namespace

void Timer::Start(Seconds delay, std::function<void()> callback, TimeBase base) {
  Stop();
  if (!callback) return;
  _callback = std::move(callback);
  Begin(ToDuration(delay), base);
}

// Queues the timer after every timer due no later, so that timers due together fire in the order they were started.
void Timer::Begin(Duration delay, TimeBase base) {
  _base = base;
  _due = Clock::Now(base) + std::max(delay, Duration::zero());
  _startFrame = Clock::frameCount();

  Queue& queue = QueueOf(base);
  Timer* earlier = queue.last;
  while (earlier != nullptr && earlier->_due > _due) earlier = earlier->_earlier;
  _earlier = earlier;
  _later = earlier != nullptr ? std::exchange(earlier->_later, this) : std::exchange(queue.first, this);
  (_later != nullptr ? _later->_earlier : queue.last) = this;
}

void Timer::Unlink() {
  Queue& queue = QueueOf(_base);
  (_earlier != nullptr ? _earlier->_later : queue.first) = _later;
  (_later != nullptr ? _later->_earlier : queue.last) = _earlier;
  _earlier = _later = nullptr;
}

void Timer::Halt() {
  Unlink();
  _run = nullptr;
  // What the callback holds may own this timer, so it goes only once the timer has stopped.
  const auto stopped = std::exchange(_callback, nullptr);
}

std::optional<Duration> Timer::TimeUntilNext() {
  constexpr Duration kNone = Duration::max();
  const Duration next = TimeUntilNextOr(kNone);
  return next == kNone ? std::nullopt : std::optional(next);
}

Duration Timer::TimeUntilNextOr(Duration none) {
  Duration next = none;
  bool found = false;
  if (const Timer* const timer = QueueOf(TimeBase::Unscaled).first) {
    next = timer->_due - Clock::Now(TimeBase::Unscaled);
    found = true;
  }
  if (const Timer* const timer = QueueOf(TimeBase::Scaled).first; timer != nullptr && Clock::timeScale() > 0) {
    const Duration scaledLeft = timer->_due - Clock::Now();
    // Dividing by one changes nothing, and this is asked before every frame.
    const auto left =
        Clock::timeScale() == 1.0 ? scaledLeft : std::chrono::ceil<Duration>(scaledLeft / Clock::timeScale());
    next = found ? std::min(next, left) : left;
  }
  return next;
}

// A timer started in this frame is due now at the earliest, so it stands behind every older one that is due.
bool Timer::FiresNow(const Timer* first, TimeBase base) {
  return first != nullptr && first->_due <= Clock::Now(base) && first->_startFrame != Clock::frameCount();
}

// Most frames fire one timer or none, and a table has no real-time timers: a queue with nothing due costs no call.
void Timer::FireDue() {
  if (FiresNow(QueueOf(TimeBase::Scaled).first, TimeBase::Scaled)) FireDue(TimeBase::Scaled);
  if (FiresNow(QueueOf(TimeBase::Unscaled).first, TimeBase::Unscaled)) FireDue(TimeBase::Unscaled);
}

void Timer::FireDue(TimeBase base) {
  const Queue& queue = QueueOf(base);
  while (Timer* const timer = queue.first) {
    if (!FiresNow(timer, base)) return;
    timer->Unlink();
    if (const auto run = std::exchange(timer->_run, nullptr)) {
      Failure::Contain([run, context = timer->_context] { run(context); });
    } else {
      Failure::Contain(std::exchange(timer->_callback, nullptr));
    }
  }
}

}  // namespace Poker
