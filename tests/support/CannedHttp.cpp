/*
 * Serves prepared replies from a background thread, looking them up by path under a lock that the
 * test's thread shares.
 */
#include "support/CannedHttp.h"

#include <fmt/core.h>
#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

namespace Poker::Testing {

struct CannedHttp::Server {
  struct Reply {
    int status;
    std::string body;
  };

  void Serve(const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mutex);
    response.status = 404;
    // The loop runs on after a match. The map is sorted, so a longer path comes after its own
    // prefix and wins: with "/a" and "/a/b" prepared, "/a/b/c" gets the reply of "/a/b".
    for (const auto& [path, reply] : replies) {
      if (request.path != path && !request.path.starts_with(path + '/')) continue;
      response.status = reply.status;
      response.set_content(reply.body, "application/json");
    }
  }

  httplib::Server http;
  std::mutex mutex;
  std::map<std::string, Reply> replies;
  // Declared last, so it is joined before the members that it uses are destroyed.
  std::jthread thread;
};

CannedHttp::CannedHttp() : _server(std::make_unique<Server>()) {
  httplib::Server& http = _server->http;
  const httplib::Server::Handler serve = std::bind_front(&Server::Serve, _server.get());
  http.Get(".*", serve).Post(".*", serve).Delete(".*", serve);
  // Closes each connection after one request, so no idle one holds up `stop`.
  http.set_keep_alive_max_count(1).set_tcp_nodelay(true);
  // Binding before the thread starts makes the port known here.
  _url = fmt::format("http://127.0.0.1:{}", http.bind_to_any_port("127.0.0.1"));
  _server->thread = std::jthread([&http] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();
}

CannedHttp::~CannedHttp() { _server->http.stop(); }

void CannedHttp::Answer(const std::string& path, std::string body, int status) {
  const std::scoped_lock lock(_server->mutex);
  _server->replies[path] = {status, std::move(body)};
}

void CannedHttp::ListTable(const std::string& tag, int port) {
  // Doubled braces are literal ones to the formatter.
  Answer("/v1/deployments", fmt::format(R"({{"data": [{{"request_id": "1", "status": "Status.READY", "tags": ["{}"],
                                            "ports": {{"Game Port": {{"link": "127.0.0.1:{}"}}}}}}]}})",
                                        tag, port));
  Answer("/v1/session", R"({"session_id": "1"})");
}

}  // namespace Poker::Testing
