// Moves a number from one value to another over time, one update a frame.
#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Easing.h"

namespace Poker {

enum class LoopType { Restart, Yoyo };

struct TweenOptions {
  static constexpr int kForever = -1;

  double from = 0;
  double to = 1;
  Seconds duration{};
  // Units a second. When above zero, the duration is the distance divided by it.
  double speed = 0;
  Seconds delay{};
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  TimeBase timeBase = TimeBase::Scaled;
  std::function<void()> onStart{};
  std::function<void(double value)> onUpdate{};
  std::function<void()> onComplete{};
};

// A handle to a tween. The tween runs on without it, until it completes, is killed, or its owner ends.
class Tween {
 public:
  Tween() = default;

  // The first update comes in the next frame. However long the frames are, the last update gives the exact end value
  // and `onComplete` follows it once.
  static Tween Start(CancellationToken owner, TweenOptions options);

  // Stops it where it is, without `onComplete`. Safe from its own callbacks, and on a tween that has ended.
  void Kill();
  bool isPlaying() const;

 private:
  friend class FrameLoop;
  struct State;
  static void UpdateAll();
  static void UpdatePlaying();

  std::weak_ptr<State> _state;
};

}  // namespace Poker
