#include "local_services/HttpServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

namespace Poker::LocalServices {
namespace {

constexpr size_t kMaxBodyBytes = size_t{64} * 1024;
constexpr size_t kMaxPathBytes = 512;

void Write(const Reply& reply, httplib::Response& response) {
  response.status = static_cast<int>(reply.status);
  if (!reply.body.empty()) response.set_content(reply.body, "application/json");
}

Reply ErrorReply(Status status, const std::string& reason) { return Reply::Json({{"error", reason}}, status); }

// The library bounds only a plain body of declared length, so no other kind is let through to be read.
httplib::Server::HandlerResponse Screen(const httplib::Request& request, httplib::Response& response) {
  // Nothing here is served in parts, and the library throws outside any handler on ranges beyond the answer.
  const_cast<httplib::Request&>(request).ranges.clear();

  // The library reads a body for "PRI" too, although nothing can be routed to it.
  const bool hasBody =
      request.method == "POST" || request.method == "PUT" || request.method == "PATCH" || request.method == "PRI";
  if (request.path.size() > kMaxPathBytes) {
    Write(ErrorReply(Status::UriTooLong, "The path is too long."), response);
  } else if (request.has_header("Transfer-Encoding") || (hasBody && !request.has_header("Content-Length"))) {
    Write(ErrorReply(Status::LengthRequired, "A body needs a Content-Length."), response);
  } else if (request.has_header("Content-Encoding")) {
    Write(ErrorReply(Status::UnsupportedMediaType, "A body must not be compressed."), response);
  } else {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  return httplib::Server::HandlerResponse::Handled;
}

Reply Answer(const HttpServer::Handler& handler, const httplib::Request& raw) {
  Request request{.captures = {},
                  .authorization = raw.get_header_value("Authorization"),
                  .host = raw.get_header_value("Host"),
                  .body = raw.body};
  for (size_t group = 1; group < raw.matches.size(); ++group) request.captures.push_back(raw.matches.str(group));
  try {
    return handler(request);
  } catch (const Refusal& refusal) {
    return ErrorReply(refusal.status, refusal.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "poker-services: {}\n", error.what());
    return ErrorReply(Status::InternalError, "The request could not be served.");
  }
}

}  // namespace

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

HttpServer::HttpServer() : _server(std::make_unique<httplib::Server>()) {
  _server->set_payload_max_length(kMaxBodyBytes);
  _server->set_pre_routing_handler(Screen);
  _server->set_tcp_nodelay(true);
  // An idle connection would hold one of the pool's threads, and a few players would hold them all.
  _server->set_keep_alive_max_count(1);
}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Route(Method method, const std::string& pattern, Handler handler) {
  const httplib::Server::Handler serve = [handler = std::move(handler)](const auto& request, auto& response) {
    Write(Answer(handler, request), response);
  };
  switch (method) {
    case Method::Get:
      _server->Get(pattern, serve);
      break;
    case Method::Post:
      _server->Post(pattern, serve);
      break;
    case Method::Put:
      _server->Put(pattern, serve);
      break;
    case Method::Delete:
      _server->Delete(pattern, serve);
      break;
  }
}

int HttpServer::Bind(const std::string& host, int port) {
  // The library's own options would let a second server share a port that is in use.
  int listening = -1;
  _server->set_socket_options([&listening](int socket) {
    listening = socket;
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  errno = 0;
  int bound = -1;
  if (port == 0) {
    bound = _server->bind_to_any_port(host);
  } else if (_server->bind_to_port(host, port)) {
    bound = port;
  }
  const int error = errno;
  _server->set_socket_options(nullptr);
  if (bound < 0) {
    const std::string reason = error == EADDRINUSE ? "the port is already in use"
                               : error != 0        ? std::strerror(error)
                                                   : "unknown address";
    throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, reason));
  }
  // The library's backlog of five drops connections when several players start at once.
  listen(listening, SOMAXCONN);
  return bound;
}

void HttpServer::Start() {
  _listener = std::thread([this] { _server->listen_after_bind(); });
  // The library ignores a stop that comes before it runs.
  while (!_server->is_running()) std::this_thread::yield();
}

void HttpServer::Stop() {
  if (!_listener.joinable()) return;
  _server->stop();
  _listener.join();
}

}  // namespace Poker::LocalServices
