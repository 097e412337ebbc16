// poker-services: the local stand-in for the hosted services. It says on standard output where it listens, and serves
// until SIGTERM or SIGINT.
#include <fmt/core.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "local_services/HttpServer.h"
#include "local_services/PlayerRoutes.h"
#include "local_services/PlayerStore.h"
#include "local_services/TimeRoutes.h"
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

void Serve(const Settings& settings) {
  const sigset_t stopSignals = BlockStopSignals();
  umask(S_IRWXG | S_IRWXO);

  HttpServer server;
  const int port = server.Bind(settings.servicesHost, settings.servicesPort);

  std::filesystem::create_directories(settings.servicesDir);
  PlayerStore players(settings.servicesDir / "players.db");
  AddPlayerRoutes(server, players, settings.remoteConfigFile);
  AddTimeRoutes(server);

  server.Start();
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
