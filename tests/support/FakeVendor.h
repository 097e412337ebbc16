// The hosting API as a test scripts it, on a loopback port that the settings point at. Its members may be used between
// frames, when no request is under way.
#pragma once

#include <fmt/core.h>
#include <httplib.h>

#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/Settings.h"

namespace Poker::Testing {

class FakeVendor {
 public:
  static constexpr const char* kToken = "secret-of-the-test";

  struct Answer {
    std::string body{};
    int status = 200;
    bool neverComes = false;
  };

  explicit FakeVendor(std::string token = kToken) : _token(std::move(token)) {
    const httplib::Server::Handler serve = [this](const auto& request, auto& response) { Serve(request, response); };
    _server.Get(".*", serve).Post(".*", serve).Delete(".*", serve).set_keep_alive_max_count(1);
    Settings::Get().hostingUrl = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
    Settings::Get().hostingToken = _token;
    _thread = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }

  ~FakeVendor() {
    _testEnded.set_value();
    _server.stop();
  }

  // Lists one ready table server at that loopback port, and opens sessions on it.
  void ListTable(const std::string& tag, int port) {
    constexpr auto kList = R"({{"data": [{{"request_id": "1", "status": "Status.READY", "tags": ["{}"],
                                           "ports": {{"Game Port": {{"link": "127.0.0.1:{}"}}}}}}]}})";
    answers["GET /v1/deployments"] = {fmt::format(kList, tag, port)};
    answers["POST /v1/session"] = {R"({"session_id": "1"})"};
  }

  // Requests are named "GET /v1/status/a", with the path as it was sent. One without an answer gets 404.
  std::map<std::string, Answer> answers;
  std::vector<std::string> requests;
  std::map<std::string, std::string> lastBodies;

 private:
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(_mutex);
    const std::string& name = requests.emplace_back(request.method + ' ' + request.target);
    lastBodies[name] = request.body;
    const Answer answer = answers.contains(name) ? answers[name] : Answer{.status = 404};
    lock.unlock();

    if (answer.neverComes) _ended.wait();
    response.status = request.get_header_value("authorization") == "token " + _token ? answer.status : 401;
    response.set_content(answer.body, "application/json");
  }

  std::string _token;
  std::mutex _mutex;
  std::promise<void> _testEnded;
  std::shared_future<void> _ended = _testEnded.get_future().share();
  httplib::Server _server;
  std::jthread _thread;
};

}  // namespace Poker::Testing
