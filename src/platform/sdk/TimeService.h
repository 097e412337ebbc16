// The public time service, for clocks that must not trust the device's.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/runtime/Task.h"

namespace Poker::Sdk {

// A date and time as a wall clock shows it, with no zone.
using ClockTime = std::chrono::local_seconds;

// The service's clock time, or the device's local time when the service fails or its answer is unreadable.
Async<ClockTime> RequestNetworkTime();

// Reads ISO 8601 with a UTC offset, such as "2025-03-01T18:29:08.25+05:30", and drops the fraction and the offset.
std::optional<ClockTime> ParseClockTime(std::string_view text);

}  // namespace Poker::Sdk
