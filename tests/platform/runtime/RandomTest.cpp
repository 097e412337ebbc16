#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

#include <climits>

namespace Poker {
namespace {

TEST(RandomTest, IsRepeatableOnlyWhenSeeded) {
  const auto firstDraw = [](std::optional<std::uint64_t> seed) {
    Random::SeedAll(seed);
    return Random::Shared().NextDouble();
  };
  EXPECT_EQ(firstDraw(1), firstDraw(1));
  EXPECT_NE(firstDraw(1), firstDraw(2));
  EXPECT_NE(firstDraw(std::nullopt), firstDraw(std::nullopt));
}

// A plain remainder would put half the draws, not a third, into the lowest third of this range.
TEST(RandomTest, AWideRangeIsUnbiased) {
  Random random(1);
  constexpr int kThird = 1 << 30;
  int low = 0;
  for (int i = 0; i < 30000; ++i) low += random.Next(INT_MIN, kThird) < -kThird ? 1 : 0;
  EXPECT_NEAR(low, 10000, 300);
}

}  // namespace
}  // namespace Poker
