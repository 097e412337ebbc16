#include "app/TableServer.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include "app/ScreenlessShell.h"
#include "flow/GameManager.h"
#include "foundation/GameUtils.h"
#include "foundation/ThemeLoader.h"
#include "online/NetworkController.h"
#include "online/OnlineFront.h"
#include "platform/net/Http.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Settings.h"

namespace Poker {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr Duration kLongestSleep = 1h;
// While a packet may need resending or an HTTP request is under way.
constexpr Duration kBusySleep = 25ms;
constexpr auto kLastRequestsLimit = 2s;

// Turns SIGTERM and SIGINT into a descriptor that the loop sleeps on together with its socket.
class StopSignals {
 public:
  StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    _descriptor = signalfd(-1, &signals, SFD_CLOEXEC);
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), "signalfd");
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  ~StopSignals() { close(_descriptor); }

  int descriptor() const { return _descriptor; }

 private:
  int _descriptor;
};

// Until a packet arrives or the next timer is due. False when told to stop.
bool Sleep(const Net::NetworkManager& network, const StopSignals& stop, WallClock::time_point frameBegan) {
  const bool isBusy = network.needsPolling() || Net::Http::PendingCount() > 0;
  const auto wakeAt = frameBegan + FrameLoop::NextFrameLength(isBusy ? kBusySleep : kLongestSleep);
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - WallClock::now());

  const Net::Transport* transport = network.transport();
  std::array<pollfd, 2> sources{{{.fd = stop.descriptor(), .events = POLLIN},
                                 {.fd = transport != nullptr ? transport->descriptor() : -1, .events = POLLIN}}};
  poll(sources.data(), sources.size(), static_cast<int>(std::max(wait, 0ms).count()));
  return sources.front().revents == 0;
}

Task AnnounceWhenListening(Async<bool> started, int& exitCode) {
  // Named first: g++ 12 miscompiles a `co_await` that is the condition of an `if`.
  const bool isListening = co_await started;
  if (isListening) {
    std::cout << "listening " << NetworkController::instance->networkManager().transport()->localPort() << '\n'
              << std::flush;
  } else {
    Log::Error("Cannot listen at {}:{}", Settings::Get().listenAddress, Settings::Get().port);
    exitCode = EXIT_FAILURE;
    Application::Quit();
  }
}

}  // namespace

Async<bool> StartTableServer(Scene& scene) {
  GameUtils::isServer = true;
  scene.Add<ThemeLoader>();
  auto& shell = scene.Add<ScreenlessShell>();
  scene.Add<GameManager>().SetAppShell(&shell);
  auto& controller = scene.Add<NetworkController>(shell, shell.backend());
  scene.Add<OnlineFront>(controller);

  controller.transport() = {Settings::Get().listenAddress, static_cast<std::uint16_t>(Settings::Get().port)};
  return controller.StartAServer();
}

void StopTableServer() {
  // Players who are told need not spend half a minute trying to reconnect.
  if (GameSession* session = NetworkController::instance->gameSession()) session->SendServerShutdownClientRpc();
  Application::Shutdown();
  Net::Http::Finish(kLastRequestsLimit);
}

int RunTableServer(std::span<char* const> arguments) {
  const StopSignals stop;
  // Whoever started the server may stop reading its output.
  std::signal(SIGPIPE, SIG_IGN);
  for (std::size_t i = 0; i < arguments.size(); ++i) Log::Info("Args[{}]: {}", i, arguments[i]);

  int exitCode = EXIT_SUCCESS;
  AnnounceWhenListening(StartTableServer(Scene::Current()), exitCode);
  NetworkController& controller = *NetworkController::instance;
  for (auto frameBegan = WallClock::now();
       !Application::quitRequested() && Sleep(controller.networkManager(), stop, frameBegan);) {
    const auto elapsed = std::chrono::floor<Duration>(WallClock::now() - frameBegan);
    frameBegan += elapsed;
    FrameLoop::Step(elapsed);
  }

  StopTableServer();
  return exitCode;
}

}  // namespace Poker
