/*
 * Tests two ways to gain coins from the menu: buying a pack and watching an advert. Both compare
 * the wallet or its label with known sums, and some tests relaunch the game to see what was kept.
 * The advert tests share helpers that lead up to the reward dialog, and differ in what happens
 * next.
 */
#include "foundation/PlayerPreference.h"
#include "support/MenuTest.h"
#include "toolkit/DialogBox.h"

namespace Poker::Testing {
namespace {

constexpr int kStartingCoins = 5000;
constexpr int kAdvertReward = 500;

using CoinStore = MenuTest;

TEST_F(CoinStore, ABoughtPackReachesTheWalletTheLabelAndTheBackendAndACancelledOneDoesNot) {
  Launch();
  TapAndWait("CoinsButton");
  EXPECT_EQ(ui.TextOf("IAP_Item_1/Label"), "20000 Coins");
  EXPECT_EQ(ui.TextOf("IAP_Item_1/Button"), "$2.99");

  // The declined purchase comes first and must leave the wallet untouched, so the later total can
  // only come from the second pack.
  TapAndWait("IAP_Item_5");
  TapAndWait("TestPurchase/DeclineButton");
  EXPECT_FALSE(DialogBox::isShowingLoadingScreen());
  EXPECT_EQ(PlayerPreference::coins(), kStartingCoins);
  // A dialog that follows the refusal would be in the way of the next tap.
  if (DialogBox::isShowingDialog()) Answer("OK");

  TapAndWait("IAP_Item_1/Button");
  app.TapButton("Buy");
  Advance(300ms);
  EXPECT_TRUE(ui.IsShown("CoinsAnimation"));
  Advance(kSettleTime);
  EXPECT_FALSE(ui.IsShown("CoinsAnimation"));
  EXPECT_FALSE(DialogBox::isShowingLoadingScreen());
  // The 5000 coins at the start plus the 20000 of the pack.
  EXPECT_EQ(ui.TextOf("CoinsLabel"), "Coins: 25000");

  Relaunch();
  EXPECT_EQ(ui.TextOf("CoinsLabel"), "Coins: 25000");
}

class FreeCoins : public MenuTest {
 public:
  void StartAdvert() {
    TapAndWait("WatchVideoButton");
    Answer("Watch");
  }

  void WatchAdvertToItsEnd() {
    StartAdvert();
    // A failed ASSERT leaves only this helper, which is why its callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(AdvanceUntil([this] { return app.Shows("Collect"); }));
    Answer("Collect");
    ASSERT_TRUE(app.Shows("You got 500 Coins.")) << app.ScreenText();
  }
};

TEST_F(FreeCoins, TheRewardIsPaidExactlyOnceHoweverItsDialogGoes) {
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"its button", [this] { app.TapButton("OK"); }},
      {"the back key", &TestClient::PressBack},
      {"another dialog", [] { DialogBox::ShowDialogBox("Alert", "Something else.", "OK"); }},
      {"a forced hide", &DialogBox::ForceHideDialogBoxWithoutCallback},
      {"the background",
       [] {
         Application::SetPaused(true);
         Application::SetPaused(false);
       }},
  };
  Launch();
  int expected = kStartingCoins;
  for (const auto& [cause, end] : endings) {
    SCOPED_TRACE(cause);
    ASSERT_NO_FATAL_FAILURE(WatchAdvertToItsEnd());
    // The reward is not in the wallet yet while its dialog is open.
    EXPECT_EQ(PlayerPreference::coins(), expected);

    end();
    Advance(3s);
    // The endings run in one session, so the sum grows from 5000 to 7500 over the five of them.
    expected += kAdvertReward;
    EXPECT_EQ(PlayerPreference::coins(), expected);
    // A dialog can still be open, such as the one that took the reward's place; answering it must
    // not pay again.
    if (DialogBox::isShowingDialog()) Answer("OK");
    EXPECT_EQ(PlayerPreference::coins(), expected);
  }
}

TEST_F(FreeCoins, TheRewardSurvivesQuittingOverItsDialog) {
  Launch();
  ASSERT_NO_FATAL_FAILURE(WatchAdvertToItsEnd());
  // The dialog is still unanswered here, so the reward must not depend on its button.
  Relaunch();
  EXPECT_EQ(PlayerPreference::coins(), kStartingCoins + kAdvertReward);
}

TEST_F(FreeCoins, NothingIsOfferedUntilAnAdvertHasLoaded) {
  app.Start();
  ASSERT_TRUE(AdvanceUntil(&TestClient::IsReady));
  ui.Get("WatchVideoButton").Send(UI::ClickEvent{});  // The opening cover is in the way of a tap.
  Advance(500ms);
  EXPECT_TRUE(app.Shows("No Ads to show."));
  EXPECT_FALSE(DialogBox::isShowingDialog());

  // After this wait an advert is expected to be ready, and the same button must offer it.
  Advance(3s);
  TapAndWait("WatchVideoButton");
  EXPECT_NE(app.FindButton("Watch"), nullptr);
}

TEST_F(FreeCoins, ASkippedAdvertPaysNothing) {
  Launch();
  StartAdvert();
  Answer("Skip");
  EXPECT_FALSE(DialogBox::isShowingDialog());
  EXPECT_EQ(PlayerPreference::coins(), kStartingCoins);
}

}  // namespace
}  // namespace Poker::Testing
