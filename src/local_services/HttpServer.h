// The HTTP front of poker-services: routes are added by topic, and this class keeps from them everything that is
// oversized or that they could not read. Handlers run on a pool of threads, several at once.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Poker::LocalServices {

enum class Method { Get, Post, Put, Delete };

enum class Status {
  Ok = 200,
  NoContent = 204,
  BadRequest = 400,
  Unauthorized = 401,
  NotFound = 404,
  Conflict = 409,
  LengthRequired = 411,
  UriTooLong = 414,
  UnsupportedMediaType = 415,
  TooManyRequests = 429,
  InternalError = 500,
};

// Thrown by a handler to turn a request down; the client gets the status and {"error": what()}.
class Refusal : public std::runtime_error {
 public:
  Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}

  Status status;
};

struct Request {
  std::vector<std::string> captures;  // the groups of the route's pattern
  std::string authorization;
  std::string host;  // as the client addressed this service, perhaps with a port
  std::string body;

  // Refuses the request unless its body is a JSON object.
  nlohmann::json JsonBody() const;
};

struct Reply {
  Status status = Status::NoContent;
  std::string body{};

  static Reply Json(const nlohmann::json& value, Status status = Status::Ok);
};

// Refuses the request unless `object` has a text of at most `maxBytes` under `name`.
std::string RequireText(const nlohmann::json& object, const char* name, size_t maxBytes);

class HttpServer {
 public:
  using Handler = std::function<Reply(const Request&)>;

  HttpServer();
  ~HttpServer();

  // `pattern` is a regular expression for the whole path. A Get route also answers HEAD.
  void Route(Method method, const std::string& pattern, Handler handler);

  // Takes the port (0: any free one) and returns it. Throws with the reason when it cannot be had.
  int Bind(const std::string& host, int port);

  // Serves on threads of its own. Every route must have been added.
  void Start();

  // Returns once the requests in progress are answered, so what the handlers use may then be destroyed.
  void Stop();

 private:
  std::unique_ptr<httplib::Server> _server;
  std::thread _listener;
};

}  // namespace Poker::LocalServices
