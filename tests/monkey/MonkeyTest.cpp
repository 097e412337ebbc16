// A few minutes of the monkey. scripts/monkey lets it roam for hours.
#include "support/Monkey.h"

namespace Poker::Testing {
namespace {

class MonkeyTest : public Monkey, public ::testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, BreaksNothingAndFindsItsWayBack) { Roam(GetParam(), 5min); }

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace Poker::Testing
