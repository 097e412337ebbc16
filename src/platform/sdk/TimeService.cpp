/*
 * Asks the backend, or the server in timeUrl when one is set, for the clock time in the
 * Asia/Kolkata zone. RequestNetworkTime sends the request and passes the "datetime" text of the
 * answer to ParseClockTime.
 */
#include "platform/sdk/TimeService.h"

#include <re2/re2.h>

#include <nlohmann/json.hpp>

#include "platform/net/Http.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Settings.h"

namespace Poker::Sdk {
using namespace std::chrono;

std::optional<ClockTime> ParseClockTime(std::string_view text) {
  static const RE2 kPattern(
      R"((\d{4})-(\d\d)-(\d\d)T([01]\d|2[0-3]):([0-5]\d):([0-5]\d)(?:\.\d+)?(?:Z|[+-]\d\d(?::?\d\d)?))");
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!RE2::FullMatch(text, kPattern, &y, &mo, &d, &h, &mi, &s)) return std::nullopt;
  const year_month_day date = year(y) / mo / d;
  // The pattern checks only the digits of the date, so 2025-02-30 matches it and is turned away
  // here.
  if (!date.ok()) return std::nullopt;
  return local_days(date) + hours(h) + minutes(mi) + seconds(s);
}

Async<ClockTime> RequestNetworkTime() {
  const Settings& settings = Settings::Get();
  const Net::HttpRequest request{.url = (settings.timeUrl.empty() ? settings.backendUrl : settings.timeUrl) +
                                        "/api/timezone/Asia/Kolkata"};
  const Net::HttpResponse response = co_await Net::Http::Send(request);
  if (!response.succeeded()) co_return Clock::LocalNow();

  // Text that is not JSON gives a discarded value instead of an exception; find then returns end,
  // and the log and the fallback below take over.
  const auto answer = nlohmann::json::parse(response.body, nullptr, /*allow_exceptions=*/false);
  if (const auto text = answer.find("datetime"); text != answer.end() && text->is_string()) {
    if (const auto time = ParseClockTime(text->get<std::string>())) co_return *time;
  }
  Log::Error("Failed to parse the DateTime string.");
  co_return Clock::LocalNow();
}

}  // namespace Poker::Sdk
