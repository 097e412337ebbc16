// A date and time as read off a clock on the wall, with no time zone attached, and its texts.
#pragma once

#include <array>
#include <chrono>
#include <string>

namespace Poker {

using DateTime = std::chrono::local_seconds;

// `pattern` is that of strftime, whose names and short forms follow the process's locale.
std::string FormatDateTime(DateTime dt, const char* pattern);

// The words for a year, a month, a day, an hour, a minute and a second.
using TimeUnitNames = std::array<const char*, 6>;

// The text of ExtensionUtils::ElapsedTime for any present moment, in any words.
std::string FormatTimeAgo(DateTime dtEvent, DateTime dtNow, const TimeUnitNames& units);

namespace ExtensionUtils {

// "3 days ago", by the first calendar field in which now is ahead of the event; no field borrows from another. When
// there is none, the event's date and time and " ago".
std::string ElapsedTime(DateTime dtEvent);

// "2026/03/01, 06:30:05 PM" and "2026/03/01, 18:30:05".
inline std::string ToFormat12h(DateTime dt) { return FormatDateTime(dt, "%Y/%m/%d, %I:%M:%S %p"); }
inline std::string ToFormat24h(DateTime dt) { return FormatDateTime(dt, "%Y/%m/%d, %H:%M:%S"); }

}  // namespace ExtensionUtils
}  // namespace Poker
