// Starts as the game does, in real time, prints a line once the signed-in menu has been drawn, and quits.
#include <iostream>

#include "app/Client.h"
#include "foundation/Facade.h"
#include "platform/device/Window.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FrameLoop.h"
#include "services/UGSManager.h"

int main() {
  using namespace Poker;
  Device::Window window("Poker");
  const Client client(window.panel());
  const Subscription eachFrame = FrameLoop::onFrameEnd.Subscribe([] {
    const UGSManager* const ugs = Facade::ugs();
    if (ugs != nullptr && ugs->IsSignedIn() && ugs->fetchedGameConfig()) Application::Quit();
  });
  // The frame that asks to quit is still drawn.
  window.Run();
  std::cout << "menu" << std::endl;
}
