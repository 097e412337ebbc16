/*
 * Runs table servers, each in a child process with a watcher thread of its own, and keeps the list
 * of them under one mutex. `Deploy` adds an entry and starts its watcher, which creates the
 * process, marks the entry ready once a port is announced and then waits for the end. `Delete`
 * only hides the entry and requests a stop; the watcher ends the process and marks the entry
 * reaped, and a later `Deploy` removes it.
 */
#include "local_services/TableHost.h"

#include <fmt/core.h>

#include <algorithm>

#include "local_services/ServerProcess.h"
#include "platform/runtime/Random.h"

namespace Poker::LocalServices {
namespace {

constexpr std::chrono::seconds kTimeToListen{30};
constexpr size_t kFailuresKept = 64;
constexpr size_t kRequestIdBytes = 6;
constexpr size_t kSecretBytes = 16;

}  // namespace

TableHost::~TableHost() {
  // All at once, so that they do not take their time one after another.
  for (Server& server : _servers) server.watcher.request_stop();
}

std::optional<std::string> TableHost::Deploy(std::vector<std::string> tags) {
  const std::scoped_lock lock(_mutex);
  // Erasing an entry joins its watcher while the lock is held. That cannot deadlock, because a
  // watcher sets `isReaped` in its last use of the lock.
  _servers.remove_if([](const Server& server) { return server.isReaped; });
  // A deleted server counts until its process is gone, so the limit applies to processes and not
  // to listed entries.
  if (_servers.size() >= _options.maxServers) return std::nullopt;

  // Listed only once its thread has started, which may throw.
  std::list<Server> started(1);
  Server& server = started.front();
  // Filled in before the thread starts, because `Run` reads the id and the token without the lock.
  server.deployment = {.requestId = Random::SecureToken(kRequestIdBytes),
                       .tags = std::move(tags),
                       .deleteToken = Random::SecureToken(kSecretBytes)};
  server.watcher = std::jthread([this, &server](const std::stop_token& stop) { Watch(server, stop); });
  // `splice` moves the node without copying it, so the reference that the watcher holds stays
  // valid.
  _servers.splice(_servers.end(), started);
  return server.deployment.requestId;
}

void TableHost::Watch(Server& server, const std::stop_token& stop) {
  // An exception that left the thread's function would terminate the whole service.
  try {
    Run(server, stop);
  } catch (const std::exception& error) {
    fmt::print(stderr, "poker-services: {}\n", error.what());
  }
  const std::scoped_lock lock(_mutex);
  // A server that was stopped while still starting has not failed, and neither has one that was
  // ready and then ended.
  if (server.deployment.state == Deployment::State::Deploying && !stop.stop_requested()) {
    fmt::print(stderr, "poker-services: {} did not start as a table server\n", _options.program.string());
    _failedIds.push_back(server.deployment.requestId);
    // The 65th failure drops the oldest, which `Find` then no longer knows.
    if (_failedIds.size() > kFailuresKept) _failedIds.pop_front();
  }
  server.isListed = false;
  // Set only after `Run` has returned and so has reaped the process. Once the lock is released the
  // entry may be erased, so nothing may touch `server` after this.
  server.isReaped = true;
}

void TableHost::Run(Server& server, const std::stop_token& stop) {
  Deployment& deployment = server.deployment;
  // Made on the watcher thread, because the system kills the process when the thread that started
  // it goes.
  ServerProcess process(_options.program,
                        {{"POKER_ROLE", "server"},
                         {"POKER_PORT", "0"},
                         {"POKER_LISTEN_ADDRESS", _options.listenAddress},
                         {"POKER_BACKEND_URL", _options.apiUrl},
                         {"POKER_HOSTING_URL", _options.apiUrl},
                         {"POKER_HOSTING_TOKEN", _options.apiToken},
                         {"ARBITRIUM_REQUEST_ID", deployment.requestId},
                         {"ARBITRIUM_DELETE_URL", _options.apiUrl + "/v1/self/stop/" + deployment.requestId},
                         {"ARBITRIUM_DELETE_TOKEN", deployment.deleteToken}},
                        _options.showLogs);
  const std::optional<int> port = process.AwaitPort(kTimeToListen, stop);
  // Leaving destroys `process`, which ends the child; the state is still Deploying, so `Watch`
  // notes a failure unless a stop was requested.
  if (!port) return;
  {
    const std::scoped_lock lock(_mutex);
    deployment.port = *port;
    deployment.state = Deployment::State::Ready;
  }
  // Waits without the lock, since this can last as long as the table does.
  process.AwaitEnd(stop);
}

void TableHost::Delete(const std::string& requestId) {
  const std::scoped_lock lock(_mutex);
  if (Server* const server = FindListed(requestId)) {
    // Unlisted at once, so `Find` and `List` stop showing it while the process may still take
    // seconds to end. An unknown or repeated id does nothing.
    server->isListed = false;
    server->watcher.request_stop();
  }
}

std::vector<Deployment> TableHost::List() {
  const std::scoped_lock lock(_mutex);
  std::vector<Deployment> listed;
  for (const Server& server : _servers) {
    if (server.isListed) listed.push_back(server.deployment);
  }
  return listed;
}

std::optional<Deployment> TableHost::Find(const std::string& requestId) {
  const std::scoped_lock lock(_mutex);
  if (const Server* const server = FindListed(requestId)) return server->deployment;
  // The watcher records a failure and unlists the server under one lock, so a caller cannot catch
  // a failed server in neither place.
  if (std::ranges::find(_failedIds, requestId) == _failedIds.end()) return std::nullopt;
  return Deployment{.requestId = requestId, .state = Deployment::State::Failed};
}

std::optional<std::string> TableHost::OpenSession(const std::string& requestId) {
  const std::scoped_lock lock(_mutex);
  Server* const server = FindListed(requestId);
  if (server == nullptr || server->deployment.state != Deployment::State::Ready) return std::nullopt;
  std::set<std::string>& sessions = server->deployment.sessions;
  // An unknown server, one that is not ready and a full one all give the same empty answer.
  if (sessions.size() >= kMaxSessionsPerServer) return std::nullopt;
  return *sessions.insert(Random::SecureToken(kSecretBytes)).first;
}

bool TableHost::CloseSession(const std::string& sessionId) {
  const std::scoped_lock lock(_mutex);
  // Unlisted servers are searched too, so a session can still be closed while its server is
  // ending.
  return std::ranges::any_of(_servers, [&](Server& server) { return server.deployment.sessions.erase(sessionId) > 0; });
}

// The caller must hold the lock and drop the pointer with it, because `Deploy` may erase the entry
// afterwards.
TableHost::Server* TableHost::FindListed(const std::string& requestId) {
  const auto found = std::ranges::find_if(
      _servers, [&](const Server& server) { return server.isListed && server.deployment.requestId == requestId; });
  return found != _servers.end() ? &*found : nullptr;
}

}  // namespace Poker::LocalServices
