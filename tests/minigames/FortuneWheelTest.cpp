/*
 * Plays the fortune wheel through its page and compares what it pays with the prize under the
 * needle. Init hands the controller a wait and a callback that records payments, TapPlay starts a
 * spin, and the tests then move time on until it has ended. Several tests depend on a spin lasting
 * between 4.9 and 5.9 seconds, so a change to its length shifts what they catch in mid-spin. One
 * test draws on a spinner without a page to count the odds.
 */
#include <map>
#include <set>

#include "foundation/PlayerPreference.h"
#include "minigames/MiniGameTest.h"
#include "minigames/wheel/FWMachine.h"
#include "toolkit/UIButton.h"

namespace Poker::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The base constructor puts the layout into the page before the members here are set up. The
// controller comes before the machine and the spinner, and that order must stay, as each is found
// through the one before.
class Wheel : public MiniGameTest {
 protected:
  Wheel() : MiniGameTest("layouts/FortuneWheel") { Advance(100ms); }

  // Can be called again at any time, also during a spin, which is how the tests play a sign-in
  // with another wait. The price of a paid spin is 300 coins.
  void Init(Seconds wait, FWNeedlePos needle = FWNeedlePos::top) {
    controller.Init(wait, 300, PlayerPreference::coins(), 1h,
                    {.onSpinComplete = [this](int prize, FWPlayMode) { paid.push_back(prize); }}, needle);
  }

  void TapPlay() {
    // Cleared before each tap, so that paid tells of this spin alone.
    paid.clear();
    ui.Tap(machine.playButton());
  }

  FortuneWheelUIController& controller =
      AddFortuneWheel(scene().AddObject(), page, FortuneWheelUIController::CoinsPanelState::enabled);
  FWMachine& machine = page.Get<FWMachine>();
  FWSpinner& spinner = machine.spinner();
  std::vector<int> paid;
};

TEST_F(Wheel, TheNeedleRestsOnEveryPrizeAlsoTwiceRunning) {
  longestFrame = 500ms;
  std::set<int> seen;
  int repeats = 0;
  // Goes on until each prize was won and three spins repeated the prize before them. HasFailure
  // keeps a broken wheel from looping without end.
  for (int spin = 0; (seen.size() < FWSpinner::kSlotCount || repeats < 3) && !HasFailure(); ++spin) {
    // The needle moves a quarter turn with each spin: spin 6 gives 6 % 4 * 90 = 180 degrees.
    Init(1h, static_cast<FWNeedlePos>(spin % 4 * 90));
    const int before = spinner.wonAmount();
    TapPlay();
    Advance(4s);
    ASSERT_TRUE(machine.isPlaying());
    Advance(2s);
    EXPECT_THAT(paid, ElementsAre(PrizeAtTheNeedle(machine)));
    seen.insert(spinner.wonAmount());
    repeats += before == spinner.wonAmount() ? 1 : 0;
  }
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Wheel, DrawsFollowTheWeights) {
  constexpr int kDraws = 10'000;
  // Finishing the spin at once skips the turning, which makes 10,000 draws affordable.
  FWSpinner loose;
  std::map<int, double> counts;
  for (int draw = 0; draw < kDraws; ++draw) {
    loose.PlaySlotMachine({});
    loose.FinishSpin();
    ++counts[loose.wonAmount()];
  }
  for (const auto& [prize, percent] :
       std::map<int, int>{{100, 30}, {200, 25}, {300, 20}, {400, 10}, {500, 6}, {600, 4}, {700, 3}, {800, 2}}) {
    const double expected = kDraws * percent / 100.0;
    // Four times the square root of the expected count allows for chance: 3000 draws of 100 may be
    // off by about 219, 200 draws of 800 by about 57.
    EXPECT_NEAR(counts[prize], expected, 4 * std::sqrt(expected)) << prize;
  }
}

TEST_F(Wheel, ASpinPaysOnceAtAnyFrameRateOpenOrClosed) {
  // The six runs take about a quarter of an hour together, so no free spin comes due among them.
  Init(10h);
  for (const Duration frame : kFrameLengths) {
    for (const bool closed : {false, true}) {
      SCOPED_TRACE(std::to_string(frame.count()) + (closed ? " closed" : " open"));
      TapPlay();
      // A second tap while the wheel turns must not add a second payment.
      ui.Tap(machine.playButton());
      RunOut(frame, closed);
      EXPECT_THAT(paid, ElementsAre(PrizeAtTheNeedle(machine)));
    }
  }
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Wheel, NewPrizesArePaidAsLabelled) {
  Init(0s);
  spinner.SetSlotValues({1, 2, 3});
  // Three values are refused as a whole and slot 0 keeps its 800. The slot that does not exist
  // gives -1, and both calls log an error.
  EXPECT_EQ(spinner.GetSlotValue(0), 800);
  EXPECT_EQ(spinner.GetSlotValue(30), -1);
  EXPECT_THAT(errors, SizeIs(2));

  spinner.SetSlotValues({11, 22, 33, 44, 55, 66, 77, 88});
  TapPlay();
  Advance(6s);
  EXPECT_THAT(paid, ElementsAre(PrizeAtTheNeedle(machine)));
}

TEST_F(Wheel, APaidSpinIsCheckedAgainstTheWallet) {
  Init(1h);
  // The coins change after Init, so the button must follow the wallet and not the amount Init was
  // given. 299 is one short of the price.
  PlayerPreference::setCoins(299);
  EXPECT_EQ(machine.playButton().type(), UIButtonType::Disabled);
  TapPlay();
  EXPECT_FALSE(machine.isPlaying());

  Advance(5s);
  PlayerPreference::setCoins(300);
  EXPECT_EQ(machine.playButton().type(), UIButtonType::Default);
  TapPlay();
  EXPECT_TRUE(machine.isPlaying());
  // The price is taken when the spin starts, not when it ends.
  EXPECT_EQ(ui.TextOf("fw_machine_coins_lable"), "$0");
}

TEST_F(Wheel, AFreeSpinThatComesDueDuringASpinWaitsForItsEnd) {
  Init(2s);
  TapPlay();
  EXPECT_EQ(machine.timerText(), "Free Spin: 00:00:01 sec");
  // The wait ended a second ago but the wheel still turns: the timer announces the free spin while
  // the button keeps the paid caption.
  Advance(3s);
  EXPECT_EQ(machine.timerText(), "Free Spin is ready!");
  EXPECT_EQ(machine.playButton().text(), "Spin($300)");
  Advance(3s);
  EXPECT_EQ(machine.playButton().text(), "Free Spin");
  EXPECT_TRUE(controller.freeSpinIsReady());
}

// Whatever comes while the wheel turns, the spin pays once at its end, a free spin is followed by the cooldown, and the
// button then offers what a tap on it does.
TEST_F(Wheel, WhatComesDuringASpinIsOfferedOnlyAfterIt) {
  struct Case {
    const char* what;
    Seconds waitBefore;
    std::function<void()> meanwhile;
    bool freeAfter;
  };
  // The first four begin with a free spin, which is used up whatever the sign-in says. The last
  // begins with a paid spin, so the free one that arrives meanwhile is kept.
  const std::vector<Case> cases{
      {"a second tap", 0s, [this] { ui.Tap(machine.playButton()); }, false},
      {"a sign-in that finds the free spin used", 0s, [this] { Init(1h); }, false},
      {"a sign-in whose cooldown ends first", 0s, [this] { Init(2s); }, false},
      {"a sign-in that finds the free spin ready", 0s, [this] { Init(0s); }, false},
      {"the same during a paid spin", 1h, [this] { Init(0s); }, true},
  };
  const std::map<std::string, FWPlayMode> modeOfCaption{
      {"Free Spin", FWPlayMode::free}, {"Spin($300)", FWPlayMode::paid}, {"Watch Ad", FWPlayMode::watchAdd}};
  for (const Case& spin : cases) {
    SCOPED_TRACE(spin.what);
    PlayerPreference::setCoins(1000);
    Init(spin.waitBefore);
    TapPlay();
    Advance(1s);
    spin.meanwhile();
    // This makes 4.9 seconds since the tap, just before the end. The next second takes it past the
    // end.
    Advance(3900ms);
    EXPECT_THAT(paid, IsEmpty());
    Advance(1s);
    EXPECT_THAT(paid, ElementsAre(PrizeAtTheNeedle(machine)));
    EXPECT_EQ(controller.freeSpinIsReady(), spin.freeAfter);

    Advance(1s);
    const std::string caption = machine.playButton().text();
    // Stops at an unknown caption, for which at would throw further down.
    ASSERT_TRUE(modeOfCaption.contains(caption)) << caption;
    TapPlay();
    ASSERT_TRUE(machine.isPlaying());
    EXPECT_EQ(NameOf(spinner.playMode), NameOf(modeOfCaption.at(caption)));
    // Lets the second spin end, so that the next case starts with a wheel at rest.
    Advance(6s);
  }
}

TEST_F(Wheel, ANewPlayerInheritsNothingOfTheLastCooldown) {
  Init(1h);
  Advance(1s);
  Init(0s);
  EXPECT_EQ(machine.timerText(), "Free Spin is ready!");

  Init(1s);
  TapPlay();
  // The first player's free spin comes due while the wheel turns. It must be forgotten when the
  // next Init sets an hour, even though the spin ends after that.
  Advance(2s);
  Init(1h);
  Advance(4s);
  EXPECT_FALSE(controller.freeSpinIsReady());
}

TEST_F(Wheel, DoesNotSpinBeforeItIsSetUpOrOffline) {
  EXPECT_FALSE(ui.CanTap(machine.playButton()));
  // With a free spin ready, the missing connection is what stops the tap.
  Init(0s);
  Net::reachabilityOverride = false;
  TapPlay();
  EXPECT_FALSE(machine.isPlaying());
  EXPECT_EQ(dialogs.lastMessage(), "Please check your internet connection.");
}

}  // namespace
}  // namespace Poker::Testing
