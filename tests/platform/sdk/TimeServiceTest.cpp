/*
 * Checks that a timestamp text parses to the clock time it shows, and that a network time request
 * answers from the service or, once that has stopped, from the device clock.
 */
#include "platform/sdk/TimeService.h"

#include "support/RuntimeTest.h"
#include "support/ServicesProcess.h"

namespace Poker::Sdk {
namespace {

using namespace std::chrono;
using TimeServiceTest = Testing::RuntimeTest;

TEST_F(TimeServiceTest, ReadsTheClockTimeAndDropsTheOffset) {
  const ClockTime expected = local_days(2024y / February / 29) + 8h + 9min + 59s;
  for (const char* text : {"2024-02-29T08:09:59.987654+05:30", "2024-02-29T08:09:59-0800", "2024-02-29T08:09:59Z"}) {
    EXPECT_EQ(ParseClockTime(text), expected) << text;
  }
  for (const char* text : {"", "noon", "2023-02-29T08:09:59Z", "2024-02-29T24:00:00Z", "2024-02-29T08:09:59Z!"}) {
    EXPECT_EQ(ParseClockTime(text), std::nullopt) << text;
  }
}

TEST_F(TimeServiceTest, AsksTheServiceAndFallsBackToTheDevice) {
  Testing::ServicesProcess services;
  // With the device clock set to 2001, the year alone tells the source: anything later must have
  // come from the service.
  Clock::SetUtcNow(sys_days(2001y / June / 15));
  const auto yearTold = [] {
    const Async<ClockTime> time = RequestNetworkTime();
    Step();
    return year_month_day(floor<days>(time.Get())).year();
  };
  EXPECT_GT(yearTold(), 2001y);
  services.Stop();
  EXPECT_EQ(yearTold(), 2001y);
}

}  // namespace
}  // namespace Poker::Sdk
