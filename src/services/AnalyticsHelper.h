// The one place that analytics events are handed to. No analytics service is connected, so they are dropped.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Poker {

class AnalyticsHelper {
 public:
  using EventData = std::map<std::string, std::variant<int, std::string>>;

  static void LogEvent(std::string_view /*eventName*/, const EventData& /*eventData*/) {}
};

}  // namespace Poker
