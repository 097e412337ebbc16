/*
 * Answers a request for the time in Kolkata with JSON, worked out from the system clock and a
 * fixed offset.
 */
#include "local_services/TimeRoutes.h"

#include <fmt/chrono.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "local_services/HttpServer.h"

namespace Poker::LocalServices {

void AddTimeRoutes(HttpServer& server) {
  server.Route(Method::Get, "/api/timezone/Asia/Kolkata", [](const Request&) {
    using namespace std::chrono;
    constexpr auto kOffset = 5h + 30min;  // all year round
    // The offset is added before the split into fields, so 20:00 UTC reads 01:30 of the next day.
    const std::tm clock = fmt::gmtime(system_clock::to_time_t(system_clock::now() + kOffset));
    return Reply::Json({{"datetime", fmt::format("{:%Y-%m-%dT%H:%M:%S}+05:30", clock)}});
  });
}

}  // namespace Poker::LocalServices
