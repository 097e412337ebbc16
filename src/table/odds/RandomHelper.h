// Gives every thread a generator of its own, so that the odds calculator's workers draw without a lock.
#pragma once

#include "platform/runtime/Random.h"

namespace Poker::Odds {

struct RandomHelper {
  static Random& Instance() {
    thread_local Random rng;
    return rng;
  }
};

}  // namespace Poker::Odds
