#include "platform/runtime/Timer.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/runtime/Failure.h"

namespace Poker {
namespace {

// The running timers of one time base, the next one to fire last. There are seldom more than a few dozen.
std::vector<Timer*>& Queue(TimeBase base) {
  // Never destroyed: timers held by other statics stop themselves at exit.
  static auto* const queues = new std::array<std::vector<Timer*>, 2>;
  return (*queues)[static_cast<std::size_t>(base)];
}

}  // namespace

void Timer::Start(Seconds delay, std::function<void()> callback, TimeBase base) {
  Stop();
  if (!callback) return;
  _callback = std::move(callback);
  _base = base;
  _due = Clock::Now(base) + std::max(ToDuration(delay), Duration::zero());
  _startFrame = Clock::frameCount();

  auto& queue = Queue(base);
  queue.insert(std::ranges::lower_bound(queue, _due, std::greater{}, &Timer::_due), this);
}

void Timer::Stop() {
  if (!isRunning()) return;
  std::erase(Queue(_base), this);
  // What the callback holds may own this timer, so it goes only once the timer has stopped.
  const auto stopped = std::exchange(_callback, nullptr);
}

std::optional<Duration> Timer::TimeUntilNext() {
  std::optional<Duration> next;
  if (const auto& queue = Queue(TimeBase::Unscaled); !queue.empty()) {
    next = queue.back()->_due - Clock::Now(TimeBase::Unscaled);
  }
  if (const auto& queue = Queue(TimeBase::Scaled); !queue.empty() && Clock::timeScale() > 0) {
    const auto left = std::chrono::ceil<Duration>((queue.back()->_due - Clock::Now()) / Clock::timeScale());
    next = std::min(next.value_or(left), left);
  }
  return next;
}

void Timer::FireDue() {
  FireDue(TimeBase::Scaled);
  FireDue(TimeBase::Unscaled);
}

void Timer::FireDue(TimeBase base) {
  auto& queue = Queue(base);
  while (!queue.empty()) {
    // A timer started in this frame is due now at the earliest, so it stands behind every older one that is due.
    Timer* const timer = queue.back();
    if (timer->_due > Clock::Now(base) || timer->_startFrame == Clock::frameCount()) return;
    queue.pop_back();
    Failure::Contain(std::exchange(timer->_callback, nullptr));
  }
}

}  // namespace Poker
