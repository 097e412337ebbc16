/*
 * Turns hosting requests into calls on the TableHost and a TicketBook, and their results into
 * JSON. AddHostingRoutes binds the handlers to the host and wraps them in a check of the API
 * token, except the one by which a deployment stops itself, which checks that deployment's own
 * token. Handlers report failure by throwing a Refusal, which the connection code turns into an
 * error reply with its status.
 */
#include "local_services/HostingRoutes.h"

#include <fmt/core.h>
#include <sodium.h>

#include <nlohmann/json.hpp>

#include "local_services/HttpServer.h"
#include "local_services/TableHost.h"
#include "local_services/TicketBook.h"

namespace Poker::LocalServices {
namespace {

using nlohmann::json;

constexpr size_t kMaxTags = 8;
constexpr size_t kMaxTextBytes = 64;
// One path segment: "/v1/status/abc" captures "abc", while "/v1/status/a/b" doesn't match. An
// empty id does match, and is left to the lookup.
constexpr const char* kIdPattern = "([^/]*)";

// An empty secret is refused first, or a header holding the bare prefix would pass. The sizes must
// agree before sodium_memcmp, which reads the same number of bytes from both sides and takes
// equally long wherever they differ.
void RequireSecret(const Request& request, const std::string& prefix, const std::string& secret) {
  const std::string expected = prefix + secret;
  if (secret.empty() || request.authorization.size() != expected.size() ||
      sodium_memcmp(request.authorization.data(), expected.data(), expected.size()) != 0) {
    throw Refusal(Status::Unauthorized, "The token is not known.");
  }
}

const char* StatusText(Deployment::State state) {
  if (state == Deployment::State::Deploying) return "Status.DEPLOYING";
  return state == Deployment::State::Ready ? "Status.READY" : "Status.ERROR";
}

// The servers run on this machine, so whoever asks reaches them under the name by which it reached the service.
json Describe(const Deployment& deployment, const char* statusKey, const Request& request) {
  json ports = json::object();
  if (deployment.state == Deployment::State::Ready) {
    // The service's own port is cut off and the table's put in its place: "host:8080" with a
    // deployment on port 7001 gives "host:7001". A host without a colon is kept whole. Until the
    // deployment is ready, "ports" stays an empty object.
    ports["Game Port"]["link"] = fmt::format("{}:{}", request.host.substr(0, request.host.find(':')), deployment.port);
  }
  return {{"request_id", deployment.requestId},
          {statusKey, StatusText(deployment.state)},
          {"tags", deployment.tags},
          {"sockets_usage", deployment.sessions.size()},
          {"ports", ports}};
}

Deployment RequireDeployment(TableHost& host, const std::string& requestId) {
  std::optional<Deployment> deployment = host.Find(requestId);
  if (!deployment) throw Refusal(Status::NotFound, "There is no such deployment.");
  return *deployment;
}

Reply Deploy(TableHost& host, const Request& request) {
  const json body = request.JsonBody();
  // The name is checked but not passed on; only the tags reach the host.
  RequireText(body, "app_name", kMaxTextBytes);
  // The type is tested first because get throws on anything but a string. The limit counts bytes,
  // so 40 letters of two bytes each are too long.
  const auto isTag = [](const json& tag) { return tag.is_string() && tag.get<std::string>().size() <= kMaxTextBytes; };
  const auto tags = body.find("tags");
  // The order matters: the iterator may be used only once it is known not to be the end. Eight
  // tags pass and nine don't; an empty array is accepted, a missing one is not.
  if (tags == body.end() || !tags->is_array() || tags->size() > kMaxTags || !std::ranges::all_of(*tags, isTag)) {
    throw Refusal(Status::BadRequest,
                  fmt::format("\"tags\" must be at most {} texts of at most {} bytes.", kMaxTags, kMaxTextBytes));
  }
  const std::optional<std::string> requestId = host.Deploy(tags->get<std::vector<std::string>>());
  if (!requestId) throw Refusal(Status::TooManyRequests, "Too many table servers are running.");
  return Reply::Json({{"request_id", *requestId}});
}

Reply GetStatus(TableHost& host, const Request& request) {
  return Reply::Json(Describe(RequireDeployment(host, request.captures[0]), "current_status", request));
}

Reply ListDeployments(TableHost& host, const Request& request) {
  json data = json::array();
  for (const Deployment& deployment : host.List()) data.push_back(Describe(deployment, "status", request));
  return Reply::Json({{"data", data}});
}

Reply CreateSession(TableHost& host, const Request& request) {
  const std::string requestId = RequireText(request.JsonBody(), "deployment_request_id", kMaxTextBytes);
  // An unknown deployment is answered with NotFound by RequireDeployment, before a session is
  // tried, so Conflict is left for one that exists but can't take another.
  const std::optional<std::string> sessionId = host.OpenSession(RequireDeployment(host, requestId).requestId);
  if (!sessionId) throw Refusal(Status::Conflict, "The deployment is not ready, or has too many sessions.");
  return Reply::Json({{"session_id", *sessionId}});
}

Reply DeleteSession(TableHost& host, const Request& request) {
  if (!host.CloseSession(request.captures[0])) throw Refusal(Status::NotFound, "There is no such session.");
  return Reply::Json({{"session_id", request.captures[0]}});
}

// An unknown id is refused as a wrong token is, so that this open route tells nobody which ids exist.
Reply DeleteSelf(TableHost& host, const Request& request) {
  const std::optional<Deployment> deployment = host.Find(request.captures[0]);
  // An unknown id gives an empty secret, which RequireSecret refuses, so `deployment` holds a
  // value on the lines below. With no prefix, the header must be the bare token.
  RequireSecret(request, "", deployment ? deployment->deleteToken : std::string());
  host.Delete(deployment->requestId);
  return Reply::Json({{"request_id", deployment->requestId}});
}

// Filing, looking up and removing a ticket share this reply, in which the assignment is null each
// time.
Reply TicketReply(bool exists, const std::string& ticketId) {
  if (!exists) throw Refusal(Status::NotFound, "There is no such ticket.");
  return Reply::Json({{"request_id", ticketId}, {"data", {{"ticket_id", ticketId}, {"assignment", nullptr}}}});
}

}  // namespace

void AddHostingRoutes(HttpServer& server, TableHost& host, const std::string& apiToken) {
  const auto authorised = [&](Method method, const std::string& pattern, HttpServer::Handler handler) {
    // Each route keeps its own copy of the token, so the caller's string need not outlive this
    // call. The check comes before the handler, so a caller without the token learns nothing about
    // ids or bodies.
    server.Route(method, pattern, [apiToken, handler = std::move(handler)](const Request& request) {
      RequireSecret(request, "token ", apiToken);
      return handler(request);
    });
  };
  // The handlers hold a reference to the host, which must therefore outlive the routes.
  const auto withHost = [&host](auto handler) { return std::bind_front(handler, std::ref(host)); };
  const auto withId = [](const char* path) { return std::string(path) + kIdPattern; };

  authorised(Method::Post, "/v1/deploy", withHost(Deploy));
  authorised(Method::Get, withId("/v1/status/"), withHost(GetStatus));
  authorised(Method::Get, "/v1/deployments", withHost(ListDeployments));
  authorised(Method::Post, "/v1/session", withHost(CreateSession));
  authorised(Method::Delete, withId("/v1/session/"), withHost(DeleteSession));
  server.Route(Method::Delete, withId("/v1/self/stop/"), withHost(DeleteSelf));

  // Shared by the three handlers below, which keep the book alive after this function returns.
  const auto tickets = std::make_shared<TicketBook>();
  authorised(Method::Post, "/v1/tickets", [tickets](const Request& request) {
    RequireText(request.JsonBody(), "edgegap_profile_id", kMaxTextBytes);
    return TicketReply(true, tickets->File());
  });
  authorised(Method::Get, withId("/v1/tickets/"), [tickets](const Request& request) {
    return TicketReply(tickets->Holds(request.captures[0]), request.captures[0]);
  });
  authorised(Method::Delete, withId("/v1/tickets/"), [tickets](const Request& request) {
    return TicketReply(tickets->Remove(request.captures[0]), request.captures[0]);
  });
}

}  // namespace Poker::LocalServices
