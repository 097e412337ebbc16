#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/Client.h"
#include "app/TableServer.h"
#include "platform/device/Window.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Settings.h"

namespace {

int RunClient(const char* launchLink) {
  Poker::Application::launchLink = launchLink;
  Poker::Device::Window window("Poker");
  const Poker::Client client(window.panel());
  window.Run();
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Poker::Settings& settings = Poker::Settings::Get();
    Poker::Log::SetEnabled(settings.log);
    if (settings.role == Poker::Settings::Role::Server) return Poker::RunTableServer({argv, argv + argc});
    return RunClient(argc > 1 ? argv[1] : "");
  } catch (const std::exception& error) {
    std::cerr << "poker: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
