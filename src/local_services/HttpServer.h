// The HTTP front of poker-services: routes are added by topic, and this class keeps from them everything that is
// oversized, slow or that they could not read. A few threads wait for every connection at once, so a client that
// holds one open costs a socket and no thread; handlers run on those threads, several at once.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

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
  PayloadTooLarge = 413,
  UriTooLong = 414,
  UnsupportedMediaType = 415,
  TooManyRequests = 429,
  HeaderFieldsTooLarge = 431,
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

  // Serves on threads of its own, leaving `otherDescriptors` of the open-file limit to the rest of the service, which
  // held connections never take. Every route must have been added.
  void Start(size_t otherDescriptors);

  // Drops the connections that are still sending, gives the requests in progress a moment to be answered, and returns
  // once no handler runs, so what the handlers use may then be destroyed.
  void Stop();

 private:
  struct Serving;
  std::unique_ptr<Serving> _serving;
};

}  // namespace Poker::LocalServices
