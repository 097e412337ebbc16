#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <utility>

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

// Every table's deck and decisions stand on these draws, so they must stay what they always were: the raw draw's
// remainder, after drawing again below 2^32 mod the span.
TEST(RandomTest, DrawsAgainOnlyBelowTheRemainder) {
  Random random(3);
  Random raw(3);
  const std::pair<int, int> ranges[] = {{0, 2}, {0, 52}, {-5, 7}, {3000, 5000}, {INT_MIN, 1 << 30}, {0, INT_MAX}};
  for (const auto& [low, high] : ranges) {
    const auto span = static_cast<std::uint32_t>(std::int64_t{high} - low);
    for (int i = 0; i < 10000; ++i) {
      std::uint32_t draw = raw();
      while (draw < -span % span) draw = raw();
      ASSERT_EQ(random.Next(low, high), static_cast<int>(std::int64_t{low} + draw % span)) << low << " " << high;
    }
  }
}

}  // namespace
}  // namespace Poker
