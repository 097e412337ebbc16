// The back key, the cover over a table in the background, and the ways to and from a table.
#include "flow/GameManager.h"
#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "platform/runtime/PreferenceStore.h"
#include "screens/shell/PokerUIElementsController.h"
#include "support/AppTest.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

// Each test starts from a launched app, and `Back` stands for one unhurried press of the key.
class ShellTest : public Testing::AppTest {
 protected:
  void SetUp() override {
    // Patched before the launch, which is when the configuration has to be in place.
    services.PatchRemoteConfig(R"({"adsConfig": {"showAdsInIos": false}})");
    Launch();
  }

  static PokerUIElementsController& shell() { return *Facade::pokerUIElementsController(); }

  // Waits 1.5 seconds after the press, longer than the second within which a further press is not
  // counted, so consecutive calls each take effect.
  Views Back() {
    app.PressBack();
    Advance(1500ms);
    return GameUtils::activeViewName;
  }
};

TEST_F(ShellTest, BackOnTheMenuAsksBeforeQuitting) {
  Back();
  ASSERT_TRUE(app.Shows("Are you sure you want to quit?"));
  // The second press takes the question away again without quitting, and the third brings it back
  // so that "Yes" can be tapped.
  Back();
  EXPECT_FALSE(DialogBox::isShowingDialog() || Application::quitRequested());
  Back();
  app.TapButton("Yes");
  Advance(500ms);
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(ShellTest, BackClosesOneScreenAtATimeAndCountsOnceASecond) {
  shell().ShowGameRules();
  EXPECT_EQ(Back(), Views::MainMenu);
  shell().ShowLoginScreen();
  EXPECT_EQ(Back(), Views::MainMenu);

  ASSERT_TRUE(shell().PlayOffline(RuleMode::TexasHoldEm));
  shell().ToggleChatScreen(true);
  // No time passes between this press and the one in `Back`. The first closes the chat and the
  // second is not counted; if it were, the pause screen would be open instead of the table.
  app.PressBack();
  EXPECT_EQ(Back(), Views::GameScene);
  EXPECT_EQ(Back(), Views::PauseScreen);
  EXPECT_EQ(Back(), Views::GameScene);
}

TEST_F(ShellTest, TheRulesCloseFromTheMiddleOfTheirButton) {
  ui.ScrollIntoView("GameRulesButton");
  ui.Tap("GameRulesButton");
  Advance(500ms);
  ui.TapAt(ui.Get("GameRulesScreen/CloseButton").worldBounds().center());
  Advance(500ms);
  EXPECT_EQ(GameUtils::activeViewName, Views::MainMenu);
  EXPECT_FALSE(ui.IsShown("GameRulesScreen"));
}

TEST_F(ShellTest, AnOfflineTableTakesFiveHundredCoinsAndStartsOnce) {
  PlayerPreference::setCoins(499);
  EXPECT_FALSE(shell().PlayOffline(RuleMode::Omaha));
  Advance(1s);
  EXPECT_TRUE(app.Shows("You don't have enough Coins."));
  PlayerPreference::setCoins(500);
  EXPECT_TRUE(shell().PlayOffline(RuleMode::Omaha));
  EXPECT_FALSE(shell().PlayOffline(RuleMode::Omaha));
}

TEST_F(ShellTest, AScreenShownWhileItFadesOutStays) {
  shell().PlayOffline(RuleMode::TexasHoldEm);
  // Leaving 50 ms into the change means that the menu is wanted again while it is still fading
  // out. The five seconds that follow give a fade or a start left over from the table time to do
  // its damage.
  Advance(50ms);
  shell().OnLeaveGame(true);
  Advance(5s);
  EXPECT_TRUE(shell().isShowingMainMenuScene());
  EXPECT_FALSE(shell().isShowingGameScene() || GameManager::onSetTurn.hasSubscribers());
}

TEST_F(ShellTest, TheBackgroundCoverNeverStoresMutedEffectsAndNeverOutlastsTheTable) {
  shell().PlayOffline(RuleMode::TexasHoldEm);
  Advance(2s);
  Application::SetPaused(true);
  EXPECT_TRUE(ui.IsShown("BlackPanel"));
  // Drops the shared store, so that the next read shows what was stored and not a value held in
  // memory.
  PreferenceStore::UnloadShared();
  EXPECT_TRUE(PlayerPreference::isSfxEnabled());

  // The table is left while the app is still paused, so the resume finds no table and the cover
  // has to go all the same.
  shell().OnLeaveGame(true);
  Application::SetPaused(false);
  Advance(3s);
  EXPECT_FALSE(ui.IsShown("BlackPanel"));
}

TEST_F(ShellTest, TheJoiningOverlayDoesNotFollowTheGamesStartOrThePlayerToTheMenu) {
  for (const bool leaves : {true, false}) {
    shell().SubscribeAllGameEvents();
    GameManager::onJoinedOnlineGame.Raise(true, "");
    if (leaves) {
      shell().OnLeaveGame(true);
    } else {
      shell().OnJoinedLate();
    }
    Advance(2s);
    EXPECT_FALSE(DialogBox::isShowingLoadingScreen());
  }
}

}  // namespace
}  // namespace Poker
