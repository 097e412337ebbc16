/*
 * Calls become entries in `_queue`, and the coroutine SendQueued sends the front one, waits,
 * removes it and hands the answer to its handler. Sign-in comes first: BeginSession keeps the
 * token on disk, puts it in `_sessionToken` for requests built later and opens the player's
 * UnsentWrites. Reads give their answer to the caller, while writes report to nobody and leave
 * their body in UnsentWrites when the service fails. From there they return to the front of the
 * queue when sending next starts, at the next sign-in or after a timer of five seconds.
 */
#include "platform/sdk/HttpBackend.h"

#include <fmt/core.h>
#include <re2/re2.h>

#include <nlohmann/json.hpp>

#include "platform/runtime/Application.h"
#include "platform/runtime/Failure.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Settings.h"
#include "platform/sdk/UnsentWrites.h"

namespace Poker::Sdk {
namespace {

using Net::Http::PercentEncode;
using nlohmann::json;

constexpr int kUnauthorized = 401;
// A write answered with 503 is kept for another try, while one answered with 404 is forgotten.
constexpr int kFirstServerError = 500;
constexpr auto kShutdownPatience = 3s;
constexpr auto kRetryInterval = 5s;
constexpr const char* kSessionPath = "/v1/player/session";

// Broken UTF-8, in a player's name for instance, is replaced, as dump would otherwise throw.
std::string Text(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

std::optional<BackendError> ErrorOf(const Net::HttpResponse& response) {
  using Kind = BackendError::Kind;
  if (response.succeeded()) return std::nullopt;
  // Status 0 means that no answer came, so the message is the transport's own text and not a body.
  if (response.status == 0) return BackendError{Kind::Authentication, 0, response.error};
  return BackendError{response.status == kUnauthorized ? Kind::Authentication : Kind::Request, response.status,
                      response.body};
}

template <class T>
BackendResult<T> ReadMember(const Net::HttpResponse& response, const char* member) {
  // A failed response is turned away before its body is parsed. After that, malformed JSON, a
  // missing member and a value of the wrong type all throw json::exception, and so end in the same
  // error.
  if (auto error = ErrorOf(response)) return {.error = error};
  try {
    return {.value = json::parse(response.body).at(member).get<T>()};
  } catch (const json::exception&) {
    // Not the library's own message, which would quote the answer and any token in it.
    return {.error = BackendError{.code = response.status, .message = "The answer is unreadable."}};
  }
}

// A token is only ever shown to the host that issued it.
std::filesystem::path TokenFile(const std::string& url, const BackendOptions& options) {
  // Captures the host without its port: localhost on port 8080 gives "localhost". A bracketed IPv6
  // address is taken whole, since its colons would otherwise end the match.
  static const RE2 kHost(R"(^https?://(\[[^\]]+\]|[^/:]+))");
  std::string host;
  if (!RE2::PartialMatch(url, kHost, &host)) throw std::invalid_argument("The backend's address is not an HTTP URL.");
  return Files::DataFolder() / "sessions" /
         PercentEncode(fmt::format("{}_{}_{}", host, options.environment, options.profile));
}

}  // namespace

HttpBackend::HttpBackend() : _onShutdown(Application::onShutdown.Subscribe(this, &HttpBackend::OnShutdown)) {}

void HttpBackend::OnShutdown() {
  SendQueued();
  // The request under way is still the first in `_queue`, so if time runs out it is handled below
  // with the waiting ones. SendQueued finds the queue empty when it resumes.
  if (_sending) Net::Http::Finish(kShutdownPatience);
  // A backend that neither answers nor refuses has had its time: the writes count as failed, and so are kept.
  for (const Call& call : std::exchange(_queue, {})) {
    if (call.isWrite()) call.onResponse({});
  }
}

void HttpBackend::Initialize(const BackendOptions& options, Done done) {
  std::optional<BackendError> error;
  try {
    _url = Settings::Get().backendUrl;
    _options = options;
    _tokenFile = TokenFile(_url, options);
    _keptToken = Files::Read(_tokenFile).value_or("");
    // A resumed session writes no token, and an earlier version may have left its folder open to others.
    if (!_keptToken.empty()) Files::MakePrivateFolder(_tokenFile.parent_path());
  } catch (const std::exception& failure) {
    error = BackendError{.message = failure.what()};
  }
  CallAfter(
      0s, _lifetime, [done = std::move(done), error] { done(error); }, TimeBase::Unscaled);
}

void HttpBackend::SignInAnonymously(Answer<std::string> answer) { SignIn(_keptToken, std::move(answer)); }

void HttpBackend::SignIn(const std::string& keptToken, Answer<std::string> answer) {
  const json body = {{"environment", _options.environment}, {"profile", _options.profile}};
  Enqueue(MakeRequest("POST", kSessionPath, keptToken, Text(body)),
          [this, isResuming = !keptToken.empty(), answer = std::move(answer)](const Net::HttpResponse& response) {
            // Only a 401 to a kept token leads to a second try. That one carries no token, so
            // isResuming is false and it cannot repeat.
            if (!isResuming || response.status != kUnauthorized) return answer(BeginSession(response));
            // The service no longer knows this player. Its data may yet be restored, so the token is set aside, beside
            // any refused before.
            Files::SetAside(_tokenFile, "refused");
            _keptToken.clear();
            SignIn("", answer);
          });
}

BackendResult<std::string> HttpBackend::BeginSession(const Net::HttpResponse& response) {
  auto token = ReadMember<std::string>(response, "sessionToken");
  if (token.error) return token;
  try {
    // The token reaches the disk before `_sessionToken` is set, so no request uses a session that
    // a restart would lose. A resumed session with the same token needs no write.
    if (token.value != _keptToken) Files::WriteAtomically(_tokenFile, token.value);
  } catch (const std::system_error& failure) {
    // Playing on would earn coins for an account that could never be reached again.
    return {.error = BackendError{.message = failure.what()}};
  }
  _keptToken = token.value;

  auto player = ReadMember<std::string>(response, "playerId");
  if (player.error) return player;
  _sessionToken = token.value;
  _unsent = std::make_shared<UnsentWrites>(Files::DataFolder() / "unsent" / (PercentEncode(player.value) + ".json"));
  // This runs inside a response handler, after SendQueued has taken the answered call off the
  // queue, so putting writes at the front displaces no request under way.
  QueueUnsentWrites();
  return player;
}

void HttpBackend::ClearSessionToken() {
  _keptToken.clear();
  std::error_code ignored;
  std::filesystem::remove(_tokenFile, ignored);
}

void HttpBackend::SignOut(std::function<void()> done) {
  // Writes already queued hold the store themselves and still go out before the DELETE. New ones
  // are ignored from here on, as Write needs `_unsent`.
  _unsent.reset();
  Enqueue(MakeRequest("DELETE", kSessionPath, std::exchange(_sessionToken, {})),
          [done = std::move(done)](const Net::HttpResponse&) { done(); });
  ClearSessionToken();
}

void HttpBackend::DeleteAccount(Done done) {
  Enqueue(MakeRequest("DELETE", "/v1/player", _sessionToken),
          [done = std::move(done)](const Net::HttpResponse& response) { done(ErrorOf(response)); });
}

void HttpBackend::GetPlayerName(Answer<std::string> answer) { Read("/v1/player/name", "name", std::move(answer)); }

void HttpBackend::SetPlayerName(const std::string& name) { Write("/v1/player/name", Text({{"name", name}})); }

void HttpBackend::LoadKeys(Answer<Keys> answer) { Read("/v1/player/keys", "keys", std::move(answer)); }

void HttpBackend::SaveKey(const std::string& key, const std::string& value) {
  Write("/v1/player/keys/" + PercentEncode(key), Text({{"value", value}}));
}

void HttpBackend::GetBalances(Answer<Balances> answer) { Read("/v1/player/balances", "balances", std::move(answer)); }

void HttpBackend::SetBalance(const std::string& currencyId, int64_t balance) {
  Write("/v1/player/balances/" + PercentEncode(currencyId), Text({{"balance", balance}}));
}

void HttpBackend::FetchConfig(Answer<std::string> answer) {
  Enqueue(MakeRequest("GET", "/v1/config", _sessionToken),
          [answer = std::move(answer)](const Net::HttpResponse& response) {
            answer({.value = response.body, .error = ErrorOf(response)});
          });
}

template <class T>
void HttpBackend::Read(const std::string& path, const char* member, Answer<T> answer) {
  Enqueue(MakeRequest("GET", path, _sessionToken),
          [member, answer = std::move(answer)](const Net::HttpResponse& response) {
            answer(ReadMember<T>(response, member));
          });
}

void HttpBackend::Write(const std::string& path, const std::string& body) {
  if (!_unsent) return;
  // With a balance of 500 under way, 450 and then 400 leave only 400 waiting. The size test spares
  // the first entry, which may already be on its way.
  Call call = MakeWrite(path, body);
  // A waiting write that this one would overwrite at once is left out, so a burst of bets cannot pile up.
  if (_queue.size() > 1 && _queue.back().isWrite() && _queue.back().request.url == call.request.url) _queue.pop_back();
  Enqueue(std::move(call.request), std::move(call.onResponse));
}

HttpBackend::Call HttpBackend::MakeWrite(const std::string& path, const std::string& body) const {
  return {MakeRequest("PUT", path, _sessionToken, body),
          [unsent = _unsent, path, body](const Net::HttpResponse& response) {
            // A write that was refused would only be refused again.
            if (response.status == 0 || response.status >= kFirstServerError) {
              unsent->Keep(path, body);
            } else {
              unsent->Forget(path);
            }
          }};
}

Net::HttpRequest HttpBackend::MakeRequest(std::string method, const std::string& path, const std::string& token,
                                          std::string body) const {
  Net::HttpRequest request{.method = std::move(method), .url = _url + path, .body = std::move(body)};
  if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
  if (!request.body.empty()) request.headers.emplace_back("Content-Type", "application/json");
  return request;
}

void HttpBackend::Enqueue(Net::HttpRequest request, ResponseHandler onResponse) {
  _queue.push_back({std::move(request), std::move(onResponse)});
  SendQueued();
}

// Only while no request is under way. They go first, as they are older than whatever is waiting.
void HttpBackend::QueueUnsentWrites() {
  if (!_unsent) return;
  for (const auto& [path, body] : _unsent->bodies()) _queue.push_front(MakeWrite(path, body));
}

Task HttpBackend::SendQueued() {
  // One loop runs at a time. A call made meanwhile returns here, and the running loop reaches its
  // entry later.
  if (std::exchange(_sending, true)) co_return;
  QueueUnsentWrites();
  while (!_queue.empty()) {
    // New calls join at the back while this waits. A deque keeps references to its other elements
    // valid then, so the request being sent stays in place.
    const Net::HttpResponse response = co_await Net::Http::Send(_queue.front().request);
    if (_queue.empty()) break;  // Given up at shutdown.
    const Call call = std::move(_queue.front());
    _queue.pop_front();
    // An exception that escaped here would leave `_sending` true, and nothing would be sent again.
    Failure::Contain([&] { call.onResponse(response); });
  }
  _sending = false;
  if (_unsent && !_unsent->bodies().empty()) {
    // Starting again puts the kept writes back in the queue through QueueUnsentWrites.
    _retry.Start(
        kRetryInterval, [this] { SendQueued(); }, TimeBase::Unscaled);
  }
}

}  // namespace Poker::Sdk
