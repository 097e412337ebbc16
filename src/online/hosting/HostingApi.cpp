/*
 * Sends requests to the hosting vendor and turns their outcomes into log lines and plain answers.
 * Send puts the configured host before a path and hands over to SendTo, which adds the token
 * header. DeleteSession goes that way, while DeleteOwnDeployment builds its request from a
 * separate address and token. A status of 0 means that no HTTP answer came, and the error text
 * then tells why.
 */
#include "online/hosting/HostingApi.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Settings.h"

namespace Poker::HostingApi {
namespace {

constexpr Seconds kTimeout = 20s;
constexpr int kNotFound = 404;

std::string ErrorText(const Net::HttpResponse& response) {
  return response.status == 0 ? response.error : fmt::format("HTTP {}", response.status);
}

}  // namespace

Async<Net::HttpResponse> Send(std::string method, const std::string& path, std::string body) {
  return SendTo(std::move(method), Settings::Get().hostingUrl + path, std::move(body), kTimeout);
}

Async<Net::HttpResponse> SendTo(std::string method, std::string url, std::string body, Seconds timeout) {
  Net::HttpRequest request{.method = std::move(method),
                           .url = std::move(url),
                           .headers = {{"authorization", "token " + Settings::Get().hostingToken}},
                           .body = std::move(body),
                           .timeout = timeout};
  // Requests without a body, such as the DELETE below, carry no content type.
  if (!request.body.empty()) request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
  return Net::Http::Send(std::move(request));
}

Async<bool> DeleteSession(std::string sessionId) {
  // Percent-encoding leaves dots alone, and "." and ".." are steps in a path.
  if (sessionId.find_first_not_of('.') == std::string::npos) co_return true;
  const auto answer = Send("DELETE", "/v1/session/" + Net::Http::PercentEncode(sessionId));
  const Net::HttpResponse response = co_await answer;
  if (response.succeeded()) Log::Info("Deleted session successfully! output: {}", response.body);
  if (response.status == 0) Log::Info("Exception: {}", response.error);
  // A 404 counts as closed, so the caller need not know whether the session had already ended; a
  // 500 or no answer at all gives false.
  co_return response.succeeded() || response.status == kNotFound;
}

Task DeleteOwnDeployment() {
  const Settings& settings = Settings::Get();
  if (settings.selfDeleteUrl.empty()) co_return Log::Error("Error: ARBITRIUM_DELETE_URL is not set");
  // The address is complete and the token goes out as configured, without the "token " prefix that
  // SendTo adds.
  const Net::HttpRequest request{
      .method = "DELETE", .url = settings.selfDeleteUrl, .headers = {{"authorization", settings.selfDeleteToken}}};
  const Net::HttpResponse response = co_await Net::Http::Send(request);
  if (response.succeeded()) {
    Log::Info("Delete request completed successfully.");
  } else {
    Log::Error("Error: {}", ErrorText(response));
  }
}

}  // namespace Poker::HostingApi
