#include "foundation/DateTime.h"

#include <fmt/core.h>
#include <re2/re2.h>

#include <array>
#include <ctime>

#include "platform/runtime/Clock.h"

namespace Poker {
namespace {

namespace chrono = std::chrono;

std::tm CalendarFields(DateTime dt) {
  const std::time_t seconds = chrono::floor<chrono::seconds>(dt).time_since_epoch().count();
  std::tm fields{};
  gmtime_r(&seconds, &fields);  // The value is wall-clock time already, so no zone is applied.
  return fields;
}

}  // namespace

DateTime LocalNow() {
  const auto now = Clock::UtcNow();
  const std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return DateTime(chrono::floor<DateTime::duration>(now.time_since_epoch()) + chrono::seconds(fields.tm_gmtoff));
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  static const RE2 kIso8601(R"((\d{4})-(\d\d)-(\d\d)[T ]([01]\d|2[0-3]):([0-5]\d):([0-5]\d(?:\.\d+)?))"
                            R"((?:Z|[+-]\d\d(?::?\d\d)?)?)");
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  int hour = 0;
  int minute = 0;
  double second = 0;
  if (!RE2::FullMatch(text, kIso8601, &year, &month, &day, &hour, &minute, &second)) return std::nullopt;
  const auto date = chrono::year(year) / chrono::month(month) / chrono::day(day);
  if (!date.ok()) return std::nullopt;
  return chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(minute) +
         chrono::round<DateTime::duration>(Seconds(second));
}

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
  const std::tm now = CalendarFields(LocalNow());
  const std::tm event = CalendarFields(dtEvent);
  for (const auto& [field, unit] : kUnits) {
    const int difference = now.*field - event.*field;
    if (difference > 0) return fmt::format("{} {}{} ago", difference, unit, difference == 1 ? "" : "s");
  }
  return FormatDateTime(dtEvent, "%x %R ago");
}

}  // namespace Poker
