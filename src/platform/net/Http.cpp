/*
 * Sends HTTP requests through libcurl, either along with the frame loop or blocking the caller.
 * `Send` puts a request in the one `Client`, whose `Flush` starts it at the frame's end and whose
 * `Poll` moves it on. It ends in `Answer`, called for libcurl's result or for the timeout,
 * whichever comes first. `SendBlocking` runs a transfer by itself and never touches the client.
 * `Finish` polls the client directly, for callers that want the pending requests done without
 * running frames.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Timer.h"

namespace Poker::Net::Http {
namespace {

// 8 * 2^20 = 8,388,608 bytes. A response that grows past this fails as a whole.
constexpr std::size_t kLargestBody = std::size_t{8} << 20;

// One request as libcurl holds it.
class Transfer {
 public:
  explicit Transfer(const HttpRequest& request) {
    CURL* const curl = handle();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Local hosts are reached directly even where the environment names a proxy.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &_body);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // `CUSTOMREQUEST` changes only the word that is sent. Without this, libcurl would wait for the
    // body that a HEAD response announces but never has.
    curl_easy_setopt(curl, CURLOPT_NOBODY, request.method == "HEAD" ? 1L : 0L);
    // An empty POST or PUT still goes through here, so that it states a length of 0.
    if (!request.body.empty() || request.method == "POST" || request.method == "PUT") {
      // The size must be set before the copy is made; otherwise libcurl would measure the body as
      // a C string and stop at its first zero byte.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
    // Without this a large body would wait a round trip for leave to be sent.
    AddHeader("Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, _headers.get());
  }

  CURL* handle() const { return _handle.get(); }

  // Works once, as it moves the body out. A status such as 404 is not an error here: `error` is
  // filled only when the transfer itself failed, and then any partial body is left out.
  HttpResponse TakeResponse(CURLcode result) {
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(_body)};
  }

 private:
  void AddHeader(std::string line) {
    // A line break would let a value write headers of its own.
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
  }

  static std::size_t Receive(char* data, std::size_t /*one*/, std::size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than were offered makes libcurl abort the transfer with a write error.
    if (body.size() + size > kLargestBody) return 0;
    body.append(data, size);
    return size;
  }

  // libcurl holds the address of `_body`, so a transfer must not be moved once it is made. The
  // handle comes last in order to be destroyed first, while the header list it refers to still
  // exists.
  std::string _body;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), &curl_easy_cleanup};
};

// The requests under way, moved on once a frame.
class Client {
 public:
  Client() = default;
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  ~Client() {
    // The handles must leave the multi handle before they are cleaned up, which happens as
    // `_pending` is destroyed. The requests are dropped unanswered.
    for (const auto& pending : _pending) curl_multi_remove_handle(_multi.get(), pending->transfer.handle());
  }

  Async<HttpResponse> Send(const HttpRequest& request) {
    Pending& pending = *_pending.emplace_back(std::make_unique<Pending>(request));
    CURL* const handle = pending.transfer.handle();
    // This only registers the transfer; the flag has `Flush` start it. The timeout runs on a
    // frame-loop timer, not inside libcurl, and the handle serves as the key by which `Answer`
    // finds the request.
    curl_multi_add_handle(_multi.get(), handle);
    _hasNewRequest = true;
    const auto giveUp = [this, handle] { Answer(handle, CURLE_OPERATION_TIMEDOUT); };
    pending.timeout.Start(request.timeout, giveUp, TimeBase::Unscaled);
    return pending.answer.async();
  }

  void Poll() {
    if (_pending.empty()) return;
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* const message = curl_multi_info_read(_multi.get(), &count)) {
      // The message is no longer valid once `Answer` removes the handle, so its two fields are
      // passed by value.
      if (message->msg == CURLMSG_DONE) Answer(message->easy_handle, message->data.result);
    }
  }

  // Sends a new request in the frame that made it. Where the connection stands at once, as on loopback, the second
  // round sends over it.
  void Flush() {
    if (!std::exchange(_hasNewRequest, false)) return;
    int count = 0;
    for (int round = 0; round < 2; ++round) curl_multi_perform(_multi.get(), &count);
  }

  void WaitForActivity(std::chrono::milliseconds limit) {
    curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
  }

  std::size_t pendingCount() const { return _pending.size(); }

 private:
  struct Pending {
    explicit Pending(const HttpRequest& request) : transfer(request) {}

    Transfer transfer;
    Timer timeout;
    Completion<HttpResponse> answer;
  };

  // `handle` must belong to a pending request, since the search result is used unchecked. The
  // entry leaves the list and libcurl before it is resolved, so code that waits for the answer may
  // send again or count the pending requests. The local owner keeps the transfer alive until the
  // response has been taken.
  void Answer(CURL* handle, CURLcode result) {
    const auto entry = std::ranges::find(_pending, handle, [](const auto& each) { return each->transfer.handle(); });
    const std::unique_ptr<Pending> pending = std::move(*entry);
    _pending.erase(entry);
    curl_multi_remove_handle(_multi.get(), handle);
    pending->answer.Resolve(pending->transfer.TakeResponse(result));
  }

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), &curl_multi_cleanup};
  // Held by pointer, so that a request stays in place while the list grows or shrinks around it.
  std::vector<std::unique_ptr<Pending>> _pending;
  bool _hasNewRequest = false;
  Subscription _polling = FrameLoop::onPoll.Subscribe(this, &Client::Poll);
  Subscription _flushing = FrameLoop::onFrameEnd.Subscribe(this, &Client::Flush);
};

// Made by the first request, so that a process that sends none never starts libcurl.
std::unique_ptr<Client> client;

}  // namespace

Async<HttpResponse> Send(HttpRequest request) {
  if (!client) client = std::make_unique<Client>();
  return client->Send(request);
}

HttpResponse SendBlocking(const HttpRequest& request) {
  Transfer transfer(request);
  // libcurl takes 0 as no limit, so 0.3 ms is rounded up to 1 and a timeout of zero or less also
  // becomes 1.
  const auto timeout = std::max(std::chrono::ceil<std::chrono::milliseconds>(request.timeout), 1ms);
  curl_easy_setopt(transfer.handle(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  return transfer.TakeResponse(curl_easy_perform(transfer.handle()));
}

std::size_t PendingCount() { return client ? client->pendingCount() : 0; }

bool Finish(std::chrono::milliseconds limit) {
  using RealClock = std::chrono::steady_clock;
  const auto deadline = RealClock::now() + limit;
  while (PendingCount() > 0) {
    // Polling comes before the deadline is checked, so even a limit of zero collects the answers
    // that have already arrived.
    client->Poll();
    // Rounded up, so that a remaining fraction of a millisecond is slept through and not spun away
    // in waits of 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - RealClock::now());
    if (PendingCount() == 0 || left <= 0ms) break;
    client->WaitForActivity(left);
  }
  return PendingCount() == 0;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (isLetter || (c >= '0' && c <= '9') || std::string_view("-._~").find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // Works byte by byte: a space becomes %20 and a two-byte "é" becomes %C3%A9. The cast
      // matters where `char` is signed, as the byte C3 would otherwise be formatted as -3D.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace Poker::Net::Http
