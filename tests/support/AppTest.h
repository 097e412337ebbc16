// The base of tests of the whole game: the real client, with its real fonts and art but no window, against the real
// poker-services process, on the stepped clock.
#pragma once

#include "support/RuntimeTest.h"
#include "support/ServicesProcess.h"
#include "support/TestClient.h"

namespace Poker::Testing {

class AppTest : public RuntimeTest {
 public:
  // The player has already answered the advert consent form.
  AppTest();
  void TearDown() override;

  // Starts the game and waits until the player is signed in and the menu is ready. A test that must arrange something
  // first, or expects the start to fail, uses `app.Start()`.
  void Launch();
  // Quits and launches again with the same data, as a new process would.
  void Relaunch();

  ServicesProcess services;
  TestClient app;
  UiDriver& ui = app.driver;
};

}  // namespace Poker::Testing
