#include "local_services/HttpServer.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "local_services/HttpConnection.h"

namespace Poker::LocalServices {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using namespace std::chrono_literals;

constexpr int kThreads = 4;
// Until the connections that were let go have closed.
constexpr auto kRoomPause = 1ms;
// Out of descriptors, say: accepting again at once would only spin.
constexpr auto kErrorPause = 10ms;
// Whatever the descriptors allow. A connection may hold a header of 8 KiB, in a buffer of up to twice that, before it
// counts in the book's bytes; so these two keep the service well under 150 MiB.
constexpr size_t kMostConnections = 2048;
constexpr size_t kMostHeldBytes = size_t{40} * 1024 * 1024;
// How long a stop waits for the answers to requests that have been read.
constexpr auto kStopPatience = 1s;
constexpr auto kStopPoll = 10ms;

error_code Listen(tcp::acceptor& acceptor, const tcp::endpoint& endpoint) {
  error_code error;
  acceptor.open(endpoint.protocol(), error);
  // Lets a restarted service have its port back at once; on Linux a port in use stays refused.
  if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
  if (!error) acceptor.bind(endpoint, error);
  if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error && acceptor.is_open()) {
    error_code ignored;
    acceptor.close(ignored);
  }
  return error;
}

// Connections get the descriptors that the rest of the service leaves them, and at least half of all.
ConnectionBook::Limits BookLimits(size_t otherDescriptors) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  const size_t descriptors = limit.rlim_cur;
  const size_t free = descriptors > otherDescriptors ? descriptors - otherDescriptors : 0;
  return {.connections = std::min(std::max(free, descriptors / 2), kMostConnections), .bytes = kMostHeldBytes};
}

}  // namespace

struct HttpServer::Serving {
  // Accepts no more connections than the book admits, so that they leave descriptors to the rest of the service.
  void Accept() {
    if (!routing.book->Admits()) return Pause(kRoomPause);
    acceptor.async_accept(asio::make_strand(context), [this](error_code error, tcp::socket socket) {
      if (!acceptor.is_open()) return;
      if (error) {
        // Something else took the descriptors that the book leaves free.
        if (error == asio::error::no_descriptors || error == boost::system::errc::too_many_files_open_in_system) {
          routing.book->LetOneGo();
        }
        return Pause(kErrorPause);
      }
      Serve(std::move(socket), routing);
      Accept();
    });
  }

  void Pause(std::chrono::milliseconds pause) {
    acceptPause.expires_after(pause);
    acceptPause.async_wait([this](error_code waited) {
      if (!waited) Accept();
    });
  }

  // Before the context, whose connections it outlives.
  Routing routing;
  asio::io_context context{kThreads};
  // The acceptor and its pause are used on one strand, since the stop closes them from another thread.
  tcp::acceptor acceptor{asio::make_strand(context)};
  asio::steady_timer acceptPause{acceptor.get_executor()};
  std::vector<std::thread> threads;
};

nlohmann::json Request::JsonBody() const {
  auto value = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (!value.is_object()) throw Refusal(Status::BadRequest, "The body must be a JSON object.");
  return value;
}

Reply Reply::Json(const nlohmann::json& value, Status status) {
  return {status, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

std::string RequireText(const nlohmann::json& object, const char* name, size_t maxBytes) {
  const auto member = object.find(name);
  if (member == object.end() || !member->is_string() || member->get_ref<const std::string&>().size() > maxBytes) {
    throw Refusal(Status::BadRequest, fmt::format("\"{}\" must be a text of at most {} bytes.", name, maxBytes));
  }
  return member->get<std::string>();
}

HttpServer::HttpServer() : _serving(std::make_unique<Serving>()) {}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Route(Method method, const std::string& pattern, Handler handler) {
  static constexpr const char* kNames[] = {"GET", "POST", "PUT", "DELETE"};
  _serving->routing.routes.push_back({.method = kNames[static_cast<int>(method)],
                                      .pattern = std::make_unique<RE2>(pattern),
                                      .handler = std::move(handler)});
}

int HttpServer::Bind(const std::string& host, int port) {
  error_code error;
  tcp::resolver resolver(_serving->context);
  const auto endpoints = resolver.resolve(host, std::to_string(port), tcp::resolver::passive, error);
  std::string reason = error ? "unknown address" : "no address";
  for (const auto& entry : endpoints) {
    error = Listen(_serving->acceptor, entry.endpoint());
    if (!error) return _serving->acceptor.local_endpoint().port();
    reason = error == asio::error::address_in_use ? "the port is already in use" : error.message();
  }
  throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, reason));
}

void HttpServer::Start(size_t otherDescriptors) {
  _serving->routing.book.emplace(BookLimits(otherDescriptors));
  _serving->Accept();
  for (int thread = 0; thread < kThreads; ++thread) {
    _serving->threads.emplace_back([this] { _serving->context.run(); });
  }
}

void HttpServer::Stop() {
  Serving& serving = *_serving;
  if (serving.threads.empty()) return;
  serving.routing.stopping = true;
  asio::post(serving.acceptor.get_executor(), [&serving] {
    error_code ignored;
    serving.acceptor.close(ignored);
    serving.acceptPause.cancel();
  });
  const auto giveUp = std::chrono::steady_clock::now() + kStopPatience;
  while (serving.routing.answering > 0 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(kStopPoll);
  }
  // The connections that are left are dropped with the context; a handler that runs is let finish.
  serving.context.stop();
  for (std::thread& thread : serving.threads) thread.join();
  serving.threads.clear();
}

}  // namespace Poker::LocalServices
