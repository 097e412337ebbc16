// From the boot screen to the menu, each way that can fail, and the request for a rating that follows it.
#include <gmock/gmock.h>

#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "support/AppTest.h"

namespace Poker {
namespace {

// Does not launch in `SetUp`, so that a test can stop a service, change the configuration or
// listen to the log before the app starts.
class StartUpTest : public Testing::AppTest {
 protected:
  // Checks the quit request on both sides of the tap: the alert has to wait for its "OK", and that
  // tap alone ends the app.
  void ExpectFatalAlert(std::string_view text) {
    Advance(1s);
    EXPECT_TRUE(app.Shows(text)) << app.ScreenText();
    EXPECT_FALSE(Application::quitRequested());
    app.TapButton("OK");
    EXPECT_TRUE(Application::quitRequested());
  }

  void RelaunchAs(int launchCount) {
    // Stores one launch less because the start itself adds one: for launch 5 it stores 4.
    PlayerPreference::setLaunchCount(launchCount - 1);
    Relaunch();
    Advance(2s);
    // The back key is pressed only when an advert is up, since on the bare menu it would open the
    // question about quitting.
    const bool showsLaunchAdvert = ui.Get("ServiceOverlay").childCount() > 0;
    if (showsLaunchAdvert) app.PressBack();
    Advance(1s);
  }
};

// The benchmark of the start times the lines in the developer log: the second only once a frame is on screen.
TEST_F(StartUpTest, BootsIntoTheMenuOfASignedInPlayer) {
  int menuNotes = 0;
  int settledNotes = 0;
  const Subscription log = Log::onMessage.Subscribe([&](Log::Level, const std::string& text) {
    menuNotes += text == "The signed-in menu is drawn in this frame" ? 1 : 0;
    settledNotes += text == "The settled menu is on screen" ? 1 : 0;
  });
  app.Start();
  Advance(Client::kBootDelay);
  EXPECT_TRUE(ui.IsShown("BootScreen"));
  EXPECT_TRUE(system.screenKeptAwake);

  // Waits for whichever comes first, so the check below fails if the log announces the menu before
  // the client is ready.
  ASSERT_TRUE(AdvanceUntil([&] { return Testing::TestClient::IsReady() || menuNotes > 0; }, 1s));
  EXPECT_TRUE(Testing::TestClient::IsReady());
  EXPECT_TRUE(ui.IsShown("BlackPanel"));
  // A frame shown while the black panel still covers the menu must not count as the settled menu.
  FrameLoop::onFrameShown.Raise();
  EXPECT_EQ(settledNotes, 0) << "under the cover";
  Advance(2s);
  EXPECT_EQ(menuNotes, 1);
  EXPECT_EQ(settledNotes, 0) << "before a frame is on screen";
  // Two frames are reported, but the note may be written only for the first of them.
  FrameLoop::onFrameShown.Raise();
  FrameLoop::onFrameShown.Raise();
  EXPECT_EQ(settledNotes, 1);
  EXPECT_FALSE(ui.IsShown("BootScreen") || ui.IsShown("BlackPanel"));
  EXPECT_EQ(GameUtils::activeViewName, Views::MainMenu);
  EXPECT_TRUE(app.Shows(GameUtils::Truncate(PlayerPreference::playerName(), 8))) << app.ScreenText();
  EXPECT_EQ(PlayerPreference::coins(), 5000);
}

TEST_F(StartUpTest, WithoutABackendSaysSoAfterTwoSecondsAndQuits) {
  services.Stop();
  app.Start();
  // Two seconds after the boot delay there is still no alert. `ExpectFatalAlert` lets one more
  // second pass, so the alert has to appear between the second and the third.
  Advance(Client::kBootDelay + 2s);
  EXPECT_FALSE(app.Shows("Alert"));
  ExpectFatalAlert("Please check your internet connection.");
}

TEST_F(StartUpTest, WithoutTheRemoteConfigurationSaysSoAndQuits) {
  services.RemoveRemoteConfig();
  app.Start();
  Advance(2s);
  ExpectFatalAlert("Could not fetch the latest data.");
}

TEST_F(StartUpTest, AdvertSwitchesThatAreMissingOrMalformedReadAsOff) {
  // One valid number stands beside a null and an array. The bad entries read as off without
  // spoiling the number, and `showAdsInIos`, which the patch leaves out, still reads as on.
  services.PatchRemoteConfig(R"({"adsConfig": {"admobPriority": 1, "showBanner": null, "showInterstial": [1]}})");
  Launch();
  EXPECT_EQ(PlayerPreference::admobPriority(), 1);
  EXPECT_TRUE(PlayerPreference::showAdsInIos());
  EXPECT_FALSE(PlayerPreference::showBanner() || PlayerPreference::showInterstial());
}

TEST_F(StartUpTest, AsksForARatingOnEveryFifthLaunchUntilItGetsOne) {
  constexpr auto kQuestion = "Are you enjoying the game?";
  Launch();
  RelaunchAs(4);
  EXPECT_FALSE(app.Shows(kQuestion));
  RelaunchAs(5);
  ASSERT_TRUE(app.Shows(kQuestion));
  app.TapButton("No");
  // After the "No" at launch 5, launch 15 stays quiet although it is a multiple of five. The
  // question is back at launch 20.
  RelaunchAs(15);
  EXPECT_FALSE(app.Shows(kQuestion));

  RelaunchAs(20);
  app.TapButton("Yes");
  Advance(2s);
  // "Later" puts off only the rating itself: at launch 25 "Rate" can be tapped without answering
  // the question again. Once it has been tapped, launch 40 shows neither.
  app.TapButton("Later");
  RelaunchAs(25);
  app.TapButton("Rate");
  EXPECT_THAT(system.openedUrls,
              ::testing::ElementsAre(::testing::EndsWith("/store/apps/details?id=" +
                                                         Facade::themeSettings()->platformDataAndroid.bundleID)));
  RelaunchAs(40);
  EXPECT_FALSE(app.Shows(kQuestion) || app.Shows("Rate us"));
}

TEST_F(StartUpTest, TheRatingQuestionDoesNotReplaceTheDemandToUpdate) {
  Launch();
  services.PatchRemoteConfig(R"({"gameversion": 999})");
  // Launch 5 would bring the rating question, so both dialogs are due in the same start and the
  // update has to win.
  RelaunchAs(5);
  EXPECT_TRUE(app.Shows("Update the game")) << app.ScreenText();
}

TEST_F(StartUpTest, TheDemandToUpdateOutlastsTheNoticeAfterItAndTheBackKey) {
  services.PatchRemoteConfig(
      R"({"gameversion": 999, "updateconfigArray": [{"android": {"suspended": true, "targetapp": "new.app"}}]})");
  Launch();
  // Tries the two ways past the demand in turn, first the back key and then its own button.
  // Afterwards it must still be up, offer no "Later" and keep the menu beneath it out of reach.
  app.PressBack();
  Advance(2s);
  app.TapButton("Update");
  Advance(2s);
  EXPECT_TRUE(app.Shows("Update the game")) << app.ScreenText();
  EXPECT_EQ(app.FindButton("Later"), nullptr);
  EXPECT_FALSE(ui.CanTap("TexasHoldemOnlineRandom"));
}

}  // namespace
}  // namespace Poker
