// Six scripted players at one table server, in real time. They check or call a second after each turn begins.
#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/Clock.h"

namespace Poker::Bench {

using WallClock = std::chrono::steady_clock;

// For each action, the time from its player's decision until the last of the six has its event. Holds no pointers, so
// that two processes can share it.
struct Latencies {
  std::array<Duration, 64> samples{};
  std::size_t count = 0;
  bool stayedFull = false;
};

// Plays until `end`, and records the actions from `from` on. It owns the process's frame loop.
void PlayTable(std::uint16_t port, WallClock::time_point from, WallClock::time_point end, Latencies& latencies);

}  // namespace Poker::Bench
