// The HTTP client. Requests run beside the frames and are answered on the main thread; certificates are validated.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Task.h"

namespace Poker::Net {

// Name it in a local before `co_await Http::Send(request)`: g++ 12 destroys a braced temporary there twice.
struct HttpRequest {
  std::string method = "GET";
  std::string url{};
  std::vector<std::pair<std::string, std::string>> headers{};
  std::string body{};
  Seconds timeout = 20s;
};

struct HttpResponse {
  bool succeeded() const { return status >= 200 && status < 300; }

  // 0 when no answer came; `error` then says why.
  int status = 0;
  std::string body{};
  std::string error{};
};

namespace Http {

// Starts the request, which runs to its end whether or not it is awaited. Answers in a later frame; never throws.
Async<HttpResponse> Send(HttpRequest request);

// Holds up the calling thread until the answer is there, for at most the request's time-out in real time.
HttpResponse SendBlocking(const HttpRequest& request);

// Requests sent and not yet answered.
std::size_t PendingCount();

// Delivers answers, with the clock standing still, until no request is left or `limit` of real time has passed.
// For the last requests of a process that ends, and for tests. True when none is left.
bool Finish(std::chrono::milliseconds limit);

// Percent-encodes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

}  // namespace Http
}  // namespace Poker::Net
