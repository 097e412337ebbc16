#include "platform/runtime/Clock.h"

#include <gtest/gtest.h>

#include <random>

namespace Poker {
namespace {

// Whole microseconds take a shorter way than the rest, and both must round as the standard library does.
TEST(ClockTest, LengthsRoundToTheNearestMicrosecondAndTiesToTheEven) {
  // Whole microseconds are exact up to 2^52 of them, and the clock holds up to 2^63.
  const double lengths[] = {
      0,       0.5,   1,           4,        3.217,     -0.25,        1e-6,          2.5e-6,       3.5e-6,
      -2.5e-6, 1e-7,  0.000000499, 123.4567, 1.0000005, 0x1p52 / 1e6, -0x1p52 / 1e6, 0x1p53 / 1e6, 1e9,
      1e10,    -1e12, 5e-324};
  for (const double length : lengths) {
    EXPECT_EQ(ToDuration(Seconds(length)), std::chrono::round<Duration>(Seconds(length))) << length;
  }
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> any(-1e6, 1e6);
  for (int draw = 0; draw < 100'000; ++draw) {
    const double length = draw % 2 == 0 ? any(rng) : static_cast<double>(rng() % 100'000) / 1000;
    ASSERT_EQ(ToDuration(Seconds(length)), std::chrono::round<Duration>(Seconds(length))) << length;
  }
}

}  // namespace
}  // namespace Poker
