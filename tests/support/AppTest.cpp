/*
 * Starts, quits and relaunches the whole game for a test.
 */
#include "support/AppTest.h"

#include "platform/sdk/LocalConsent.h"

namespace Poker::Testing {

AppTest::AppTest() { Sdk::LocalConsent::Record(true); }

void AppTest::TearDown() {
  // The game has to quit before the base class takes down the runtime beneath it.
  app.Quit();
  RuntimeTest::TearDown();
}

void AppTest::Launch() {
  app.Start();
  ASSERT_TRUE(AdvanceUntil(&TestClient::IsReady, 10s)) << "On screen: " << app.ScreenText();
  Advance(TestClient::kOpeningTime);
}

void AppTest::Relaunch() {
  app.Quit();
  Launch();
}

}  // namespace Poker::Testing
