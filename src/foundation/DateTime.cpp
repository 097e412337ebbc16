#include "foundation/DateTime.h"

#include <fmt/core.h>

#include <array>
#include <ctime>

#include "platform/runtime/Clock.h"

namespace Poker {
namespace {

std::tm CalendarFields(DateTime dt) {
  const std::time_t seconds = dt.time_since_epoch().count();
  std::tm fields{};
  gmtime_r(&seconds, &fields);  // The value is wall-clock time already, so no zone is applied.
  return fields;
}

}  // namespace

std::string FormatDateTime(DateTime dt, const char* pattern) {
  const std::tm fields = CalendarFields(dt);
  std::array<char, 128> text{};
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

std::string ExtensionUtils::ElapsedTime(DateTime dtEvent) {
  static constexpr std::pair<int std::tm::*, const char*> kUnits[] = {
      {&std::tm::tm_year, "year"}, {&std::tm::tm_mon, "month"},  {&std::tm::tm_mday, "day"},
      {&std::tm::tm_hour, "hour"}, {&std::tm::tm_min, "minute"}, {&std::tm::tm_sec, "second"},
  };
  const std::tm now = CalendarFields(Clock::LocalNow());
  const std::tm event = CalendarFields(dtEvent);
  for (const auto& [field, unit] : kUnits) {
    const int difference = now.*field - event.*field;
    if (difference > 0) return fmt::format("{} {}{} ago", difference, unit, difference == 1 ? "" : "s");
  }
  return FormatDateTime(dtEvent, "%x %R ago");
}

}  // namespace Poker
