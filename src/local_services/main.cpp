// poker-services: the local stand-in for the hosted services. It says on standard output where it listens, and serves
// until SIGTERM or SIGINT.
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "local_services/HostingRoutes.h"
#include "local_services/HttpServer.h"
#include "local_services/PlayerRoutes.h"
#include "local_services/PlayerStore.h"
#include "local_services/TableHost.h"
#include "local_services/TimeRoutes.h"
#include "platform/net/Dns.h"
#include "platform/runtime/Settings.h"

namespace Poker::LocalServices {
namespace {

// Called before any thread starts, so that every thread inherits the mask and only `sigwait` sees these signals.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

// Each held connection costs a descriptor, and many systems start programs with a soft limit far below the hard one.
void RaiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

// Those that the service needs beside its connections: its own files, the database's, and each table server's pipes.
size_t OtherDescriptors(const Settings& settings) {
  constexpr size_t kServiceDescriptors = 32;
  constexpr size_t kTableDescriptors = 4;
  return kServiceDescriptors + kTableDescriptors * static_cast<size_t>(settings.maxTables);
}

// Table servers listen wherever the service does.
TableHost::Options HostOptions(const Settings& settings, int port) {
  const std::vector<std::string> addresses = Net::ResolveHost(settings.servicesHost);
  if (addresses.empty()) throw std::runtime_error("POKER_SERVICES_HOST must have an IPv4 address");
  const std::string& address = addresses.front();
  return {.program = settings.tableServerProgram,
          .maxServers = static_cast<size_t>(settings.maxTables),
          .listenAddress = address,
          .apiUrl = fmt::format("http://{}:{}", address == "0.0.0.0" ? "127.0.0.1" : address, port),
          .apiToken = settings.hostingToken,
          .showLogs = settings.log};
}

void Serve(const Settings& settings) {
  const sigset_t stopSignals = BlockStopSignals();
  umask(S_IRWXG | S_IRWXO);
  RaiseDescriptorLimit();

  HttpServer server;
  const int port = server.Bind(settings.servicesHost, settings.servicesPort);

  std::filesystem::create_directories(settings.servicesDir);
  PlayerStore players(settings.servicesDir / "players.db");
  AddPlayerRoutes(server, players, settings.remoteConfigFile);
  AddTimeRoutes(server);
  TableHost tables(HostOptions(settings, port));
  AddHostingRoutes(server, tables, settings.hostingToken);
  if (settings.hostingToken.empty()) fmt::print(stderr, "poker-services: no POKER_HOSTING_TOKEN, so no online play\n");

  server.Start(OtherDescriptors(settings));
  fmt::print("Listening on http://{}:{}\n", settings.servicesHost, port);
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stopSignals, &signal);
  server.Stop();
}

}  // namespace
}  // namespace Poker::LocalServices

int main() {
  try {
    Poker::LocalServices::Serve(Poker::Settings::Get());
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "poker-services: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
