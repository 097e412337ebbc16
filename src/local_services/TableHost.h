// The table servers that run on this machine, and the players' sessions on them. Each server is watched by a thread of
// its own from its start until it has been reaped. Safe to call from any thread.
#pragma once

#include <deque>
#include <filesystem>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Poker::LocalServices {

struct Deployment {
  enum class State { Deploying, Ready, Failed };

  std::string requestId;
  State state = State::Deploying;
  std::vector<std::string> tags{};
  int port = 0;  // Once it is ready.
  std::set<std::string> sessions{};
  std::string deleteToken{};  // Known to the server alone.
};

class TableHost {
 public:
  static constexpr size_t kMaxSessionsPerServer = 64;

  struct Options {
    std::filesystem::path program;
    size_t maxServers = 0;
    std::string listenAddress;
    // How a server reaches this service.
    std::string apiUrl;
    std::string apiToken;
    bool showLogs = false;
  };

  explicit TableHost(Options options) : _options(std::move(options)) {}
  // Ends every server.
  ~TableHost();

  // Starts a server and returns its request id; nothing when there are too many.
  std::optional<std::string> Deploy(std::vector<std::string> tags);
  // Unlists the server at once, and ends it.
  void Delete(const std::string& requestId);

  // Those that are starting or running, oldest first.
  std::vector<Deployment> List();
  // Also finds one that has lately failed to start.
  std::optional<Deployment> Find(const std::string& requestId);

  // The session's id; nothing when that server is not ready or has too many.
  std::optional<std::string> OpenSession(const std::string& requestId);
  bool CloseSession(const std::string& sessionId);

 private:
  struct Server {
    Deployment deployment;
    bool isListed = true;
    bool isReaped = false;
    std::jthread watcher{};
  };

  void Watch(Server& server, const std::stop_token& stop);
  void Run(Server& server, const std::stop_token& stop);
  Server* FindListed(const std::string& requestId);

  const Options _options;
  std::mutex _mutex;
  std::deque<std::string> _failedIds;
  std::list<Server> _servers;  // Last, because its threads use the rest until they are joined.
};

}  // namespace Poker::LocalServices
