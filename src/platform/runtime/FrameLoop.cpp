/*
 * Runs one frame as a fixed sequence over the clock, the current scene, timers and tweens, and
 * splits a longer span into such frames. Objects handed to `ReleaseLater` wait in one shared list,
 * which `Step` empties near its end.
 */
#include "platform/runtime/FrameLoop.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/Failure.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Tween.h"

namespace Poker {
namespace {

// Swapped out before it is cleared, because a destructor may hand over further objects meanwhile.
// The loop in `Step` goes on until those are gone too.
std::vector<std::shared_ptr<void>> toRelease;

// Most frames have nobody listening, and containing a raise costs a call.
void RaiseContained(const Event<>& event) {
  if (event.hasSubscribers()) Failure::Contain([&] { event.Raise(); });
}

}  // namespace

void FrameLoop::Step(Duration elapsed) {
  Clock::Tick(elapsed);
  Scene& scene = Scene::Current();
  scene.BeginFrame();
  RaiseContained(onPoll);
  scene.ForEachRunning([](Component& component) { component.Update(); });
  Timer::FireDue();
  Tween::UpdateAll();
  scene.ForEachRunning([](Component& component) { component.AfterUpdate(); });
  RaiseContained(onAfterUpdate);
  RaiseContained(onFrameEnd);
  while (!toRelease.empty()) std::exchange(toRelease, {}).clear();
  scene.ReleaseDestroyed();
}

void FrameLoop::Advance(Seconds span, Duration longestFrame) {
  Duration left = ToDuration(span);
  // Runs at least once, so a zero span still makes one frame. With 10 ms left and a single timer
  // due in 4 ms, the frames are 4 ms and 6 ms.
  do {
    const Duration frame = NextFrameLength(std::min(left, longestFrame));
    Step(frame);
    left -= frame;
  } while (left > Duration::zero());
}

void FrameLoop::ReleaseLater(std::shared_ptr<void> object) { toRelease.push_back(std::move(object)); }

}  // namespace Poker
