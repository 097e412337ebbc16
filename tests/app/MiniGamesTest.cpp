/*
 * Plays the slot machine and the prize wheel from the menu and holds each change of the wallet
 * against the result on the screen. A spin is started, time runs past its end, and the gain is
 * compared with the payout read back from the symbols or the needle, so no outcome has to be fixed
 * beforehand. Cooldowns are checked by restarting the app, jumping the clock or overwriting the
 * stored reward time. The last test covers the cooldown arithmetic alone, without launching
 * anything.
 */
#include <gmock/gmock.h>

#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "screens/shell/PokerUIElementsController.h"
#include "screens/shell/RewardClocks.h"
#include "services/AdsManager.h"
#include "support/MachineReadings.h"
#include "support/MenuTest.h"
#include "toolkit/UIButton.h"

namespace Poker::Testing {
namespace {

using ::testing::StartsWith;

constexpr auto kWheelButton = "fw_machine_play_button";
// Has to outlast a whole spin including its payout, because the wallet is read once this time is
// over.
constexpr auto kSpinTime = 6s;

class MiniGames : public MenuTest {
 public:
  void SetUp() override { Launch(); }

  // Scores the visible symbols with the paytable, so the expected reward comes from the screen and
  // not from the wallet.
  int SlotsShow() { return Paytable().Score(SymbolsOnTheLine(ui.root())).reward; }

  // What a spin, started by `start`, does to the wallet.
  int Gain(const std::function<void()>& start) {
    // The result is net: a price paid at the start is subtracted from the prize. Anything else
    // that moves the wallet within the spin time would be counted as well.
    const int before = PlayerPreference::coins();
    start();
    Advance(kSpinTime);
    return PlayerPreference::coins() - before;
  }
  int Spin(std::string_view button) {
    return Gain([&] { ui.Tap(button); });
  }

  // Needs a free spin that is due, and leaves the cooldown running. A failed assertion here ends
  // only this helper, not the test that called it.
  void UseTheFreeSpin() {
    TapAndWait("SpinAndWinButton");
    ASSERT_EQ(ui.TextOf(kWheelButton), "Free Spin");
    const int gain = Spin(kWheelButton);
    EXPECT_EQ(gain, PrizeAtTheNeedle(ui.root()));
  }

  void RelaunchAndOpen(std::string_view tile) {
    const int coins = PlayerPreference::coins();
    Relaunch();
    // A restart by itself must neither pay a prize again nor lose one.
    EXPECT_EQ(PlayerPreference::coins(), coins);
    TapAndWait(tile);
  }
};

TEST_F(MiniGames, SlotSpinsAndTheirCooldownSurviveARestart) {
  TapAndWait("OpenSlots");
  for (int left = 5; left > 0; --left) {
    // Restarts after two of the five spins, so the count of three has to come from storage.
    if (left == 3) RelaunchAndOpen("OpenSlots");
    ASSERT_EQ(ui.TextOf("sm_button_label"), "Spin (" + std::to_string(left) + "/5)");
    const int gain = Spin("sm_button");
    EXPECT_EQ(gain, SlotsShow());
  }

  RelaunchAndOpen("OpenSlots");
  // The prefix accepts any time from 50 to 59 seconds and so tolerates the few that the restart
  // takes.
  EXPECT_THAT(ui.TextOf("sm_button_label"), StartsWith("Unlocks in : 00:5"));
  EXPECT_EQ(Spin("sm_button"), 0);

  // A reward time far in the past ends the cooldown at the next start and brings back all five
  // spins.
  Facade::ugs()->PushData(GameUtils::PTD_SLOTS_LASTREWARD, "01/01/2020 00:00:00");
  RelaunchAndOpen("OpenSlots");
  EXPECT_EQ(ui.TextOf("sm_button_label"), "Spin (5/5)");
}

TEST_F(MiniGames, TheFreeSpinReturnsAfterACooldownThatSurvivesARestart) {
  UseTheFreeSpin();
  // A stored time that can't be parsed counts as no cooldown, so the free spin is due at once.
  Facade::ugs()->PushData(GameUtils::PTD_SPINWHEEL_LASTREWARD, "unreadable");
  Relaunch();
  UseTheFreeSpin();

  RelaunchAndOpen("SpinAndWinButton");
  EXPECT_THAT(ui.TextOf("fw_timer_label"), StartsWith("Free Spin: 00:5"));
  EXPECT_NE(ui.TextOf(kWheelButton), "Free Spin");
  Step(1h);
  Step();
  EXPECT_EQ(ui.TextOf(kWheelButton), "Free Spin");
}

TEST_F(MiniGames, AnAdvertsSpinCostsNothingEvenWhenNoAdvertIsLeft) {
  UseTheFreeSpin();
  ASSERT_EQ(ui.TextOf(kWheelButton), "Watch Ad");
  const int gain = Gain([this] {
    ui.Tap(kWheelButton);
    ASSERT_TRUE(AdvanceUntil([this] { return app.Shows("Collect"); }));
    app.TapButton("Collect");
    // Reports that no advert is loaded while the earned spin is running. The gain must still be
    // the full prize, with no price taken off.
    AdsManager::onRewardAdLoadedEvent.Raise(false);
  });
  EXPECT_EQ(gain, PrizeAtTheNeedle(ui.root()));
}

// The advert's own spin comes first; from the advert's end the button is off and the last prize gone, and the free spin
// is offered once that spin ends.
TEST_F(MiniGames, AFreeSpinThatComesDueDuringAnAdvertWaitsForTheAdvertsSpin) {
  UseTheFreeSpin();
  ASSERT_EQ(ui.TextOf(kWheelButton), "Watch Ad");
  ui.Tap(kWheelButton);
  ASSERT_TRUE(AdvanceUntil([this] { return app.Shows("Collect"); }));
  // The free spin falls due while the advert is still up.
  Step(1h);
  const int gain = Gain([this] {
    app.TapButton("Collect");
    EXPECT_EQ(ui.Get<UIButton>(kWheelButton).type(), UIButtonType::Disabled);
    Advance(300ms);
    EXPECT_FALSE(ui.IsShown("prize_badge"));
    // The button is disabled, so this tap must start nothing; a second spin would upset the gain
    // compared below.
    ui.Tap(kWheelButton);
  });
  EXPECT_EQ(gain, PrizeAtTheNeedle(ui.root()));

  ASSERT_EQ(ui.TextOf(kWheelButton), "Free Spin");
  EXPECT_EQ(ui.Get<UIButton>(kWheelButton).type(), UIButtonType::Ok);
  const int freeGain = Spin(kWheelButton);
  EXPECT_EQ(freeGain, PrizeAtTheNeedle(ui.root()));
  EXPECT_THAT(ui.TextOf("fw_timer_label"), StartsWith("Free Spin: 00:59"));
}

TEST_F(MiniGames, APaidSpinCostsAtItsStartAndIsNotLostByQuitting) {
  UseTheFreeSpin();
  AdsManager::onRewardAdLoadedEvent.Raise(false);
  ASSERT_EQ(ui.TextOf(kWheelButton), "Spin($200)");
  const int before = PlayerPreference::coins();
  ui.Tap(kWheelButton);
  EXPECT_EQ(PlayerPreference::coins(), before - 200);
  Relaunch();
  // The price of 200 is gone, but the interrupted spin must still have paid at least 100.
  EXPECT_GE(PlayerPreference::coins(), before - 200 + 100);
}

TEST_F(MiniGames, SpinsPayOnceWhenATableIsOpenedMeanwhile) {
  TapAndWait("SpinAndWinButton");
  ui.ScrollIntoView("OpenSlots");
  TapAndWait("OpenSlots");
  for (const char* button : {"sm_button", kWheelButton}) {
    ui.ScrollIntoView(button);
    ui.Tap(button);
  }
  ASSERT_TRUE(Facade::pokerUIElementsController()->PlayOffline(RuleMode::TexasHoldEm));
  std::vector<int> gains;
  const Subscription wallet = PlayerPreference::CoinsUpdated.Subscribe([&](int before, int after) {
    // Keeps rises only, since blinds and bets at the table lower the same wallet.
    if (after > before) gains.push_back(after - before);
  });
  Advance(kSpinTime);
  ASSERT_EQ(GameUtils::activeViewName, Views::GameScene);

  Facade::pokerUIElementsController()->OnLeaveGame(true);
  // Copied before the main menu is shown again, so a prize paid a second time there can't slip
  // into the list.
  const std::vector<int> paid = gains;
  Facade::pokerUIElementsController()->ShowMainMenu(false);
  Step();
  // Made visible directly, as tapping the tiles would be a further action on the panels being
  // read.
  for (const char* panel : {"SpinAndWinPanel", "SlotMachine"}) ui.Get(panel).setDisplayed(true);
  // Either spin may finish first, so the order is left open, but each prize must occur exactly
  // once.
  EXPECT_THAT(paid, ::testing::UnorderedElementsAre(SlotsShow(), PrizeAtTheNeedle(ui.root())));
}

TEST(RewardTime, OnlyTheStoredFormCountsTowardACooldown) {
  const DateTime now = *ParseRewardTime("03/01/2026 00:00:05");
  // February 2026 has 28 days, so ten seconds have passed and 20 of the 30 are left. The next case
  // is exactly 30 seconds old and leaves zero. One dated ten seconds ahead gives 40, so the wait
  // isn't capped at its length.
  EXPECT_EQ(CooldownLeft("02/28/2026 23:59:55", now, 30s), 20s);
  EXPECT_EQ(CooldownLeft("02/28/2026 23:59:35", now, 30s), 0s);
  EXPECT_EQ(CooldownLeft("03/01/2026 00:00:15", now, 30s), 40s);
  // Text that isn't a real time in the stored form gives no wait: there is no 30 February, no hour
  // 24, and dashes don't stand in for slashes.
  for (const char* text : {"", "02/30/2026 00:00:00", "03/01/2026 24:00:00", "03-01-2026 00:00:00"}) {
    EXPECT_EQ(CooldownLeft(text, now, 30s), 0s) << text;
  }
}

}  // namespace
}  // namespace Poker::Testing
