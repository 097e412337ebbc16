/*
 * Turns wall-clock times into text. Both the strftime formatting and the "ago" texts first split a
 * time into calendar fields with CalendarFields.
 */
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
  // strftime returns 0 when the result and its terminator don't fit into the 128 bytes, and the
  // text is then empty.
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

std::string FormatTimeAgo(DateTime dtEvent, DateTime dtNow, const TimeUnitNames& units) {
  // Runs from the largest unit to the smallest and must keep the order of TimeUnitNames, as one
  // index serves both.
  static constexpr std::array kFields{&std::tm::tm_year, &std::tm::tm_mon, &std::tm::tm_mday,
                                      &std::tm::tm_hour, &std::tm::tm_min, &std::tm::tm_sec};
  const std::tm now = CalendarFields(dtNow);
  const std::tm event = CalendarFields(dtEvent);
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    // From 10:50 to 11:05 on one day the hours differ by 1, so the text is "1 hour ago".
    const int difference = now.*kFields[i] - event.*kFields[i];
    if (difference > 0) return fmt::format("{} {}{} ago", difference, units[i], difference == 1 ? "" : "s");
  }
  return FormatDateTime(dtEvent, "%x %R ago");
}

std::string ExtensionUtils::ElapsedTime(DateTime dtEvent) {
  return FormatTimeAgo(dtEvent, Clock::LocalNow(), {"year", "month", "day", "hour", "minute", "second"});
}

}  // namespace Poker
