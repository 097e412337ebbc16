// One frame of the program. Whoever owns real time (the window, the table server, a test) calls `Step`.
#pragma once

#include <algorithm>
#include <memory>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Timer.h"

namespace Poker {

class FrameLoop {
 public:
  // Moves the clock on by `elapsed`, then runs in this order: a pending scene load and the start of new components;
  // `onPoll`; the components' `Update`; timers; tweens; the components' `AfterUpdate` and `onAfterUpdate`;
  // `onFrameEnd`; the release of what was destroyed.
  static void Step(Duration elapsed);

  // How long the next frame may be without passing a timer's due time: the time a program with nothing to draw sleeps.
  // Inline, as it is asked before every frame.
  static Duration NextFrameLength(Duration longest) {
    // Keeps time moving when something waits for one frame after another.
    constexpr Duration kZeroWaitFrame = 1ms;

    const Duration untilTimer = Timer::TimeUntilNextOr(longest);
    return std::min(longest, untilTimer > Duration::zero() ? untilTimer : kZeroWaitFrame);
  }

  // Lets `span` pass in frames that end exactly where timers are due, and are no longer than `longestFrame`.
  static void Advance(Seconds span, Duration longestFrame = Duration::max());

  // Destroys `object` at the end of the frame: for what is let go of while its own code may still be on the stack.
  static void ReleaseLater(std::shared_ptr<void> object);

  // Takes in what arrived from outside: network packets and HTTP answers.
  static inline Event<> onPoll;
  static inline Event<> onAfterUpdate;
  // Sends out what the frame produced.
  static inline Event<> onFrameEnd;
  // Raised by the window once it has put a frame's picture on screen, or found it unchanged: after `Step`.
  static inline Event<> onFrameShown;
};

}  // namespace Poker
