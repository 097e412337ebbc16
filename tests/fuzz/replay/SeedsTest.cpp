// Keeps the fuzz targets working in builds that have no libFuzzer.
#include "fuzz/FuzzTarget.h"

namespace Poker::Fuzzing {
namespace {

using SeedsTest = ::testing::TestWithParam<const FuzzTarget*>;

TEST_P(SeedsTest, RunWithoutAFault) {
  const std::vector<Bytes> seeds = GetParam()->seeds();
  ASSERT_FALSE(seeds.empty());
  const std::unique_ptr<Harness> harness = GetParam()->start();
  for (const Bytes& seed : seeds) harness->Run(seed);
}

INSTANTIATE_TEST_SUITE_P(, SeedsTest, ::testing::ValuesIn(kTargets), [](const auto& info) { return info.param->name; });

}  // namespace
}  // namespace Poker::Fuzzing
