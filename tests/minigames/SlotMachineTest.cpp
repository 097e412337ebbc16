/*
 * Checks the slot machine's arithmetic and odds on the paytable alone, then plays the machine
 * through its page. A spin's outcome is drawn when it starts, so a test takes it from StartSpin,
 * lets the reels come to rest and compares the symbols shown, the amount paid and the badge with
 * it. The remaining tests cover stalled reels, the wait for new spins, a lost connection and lists
 * of the wrong length.
 */
#include <map>
#include <set>

#include "minigames/MiniGameParts.h"
#include "minigames/MiniGameTest.h"
#include "platform/runtime/Random.h"

namespace Poker::Testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Le;
using ::testing::SizeIs;

TEST(Paytable, PaysPricesPlusBonusAndTheJackpotAlone) {
  const Paytable paytable;
  EXPECT_EQ(paytable.Score({0, 1, 2}).reward, 30);
  // A pair adds 100 to the prices of all three symbols: 50 + 5 + 50 + 100 = 205.
  EXPECT_EQ(paytable.Score({8, 0, 8}).reward, 205);
  EXPECT_EQ(paytable.Score({7, 7, 7}).reward, 320);
  // The jackpot pays a flat 1000, with neither the three prices of 50 nor a bonus on top.
  EXPECT_EQ(paytable.Score({8, 8, 8}).reward, 1000);
  EXPECT_EQ(paytable.Breakdown(paytable.Score({8, 0, 8})),
            "Reward Breakdown: You won 205 coins: seven(50) + a(5) + seven(50) + 100 as Reward");
}

TEST(Paytable, DrawsFollowTheWeights) {
  constexpr int kDraws = 60'000;
  const Paytable paytable;
  Random random(7);
  // Indexed by the number of equal symbols, from 1 to 3, so element 0 stays unused. A count above
  // 3 would make at throw.
  std::array<double, 4> classes{};
  std::array<double, kSymbolCount> triples{};
  for (int draw = 0; draw < kDraws; ++draw) {
    const rws outcome = paytable.Draw(random);
    ++classes.at(outcome.identicalItemCount);
    if (outcome.identicalItemCount == 3) ++triples.at(outcome.possible3MatchingItemId);
  }
  // All different, a pair and a triple are equally likely: about 20,000 each of 60,000 draws, give
  // or take 600.
  for (const int alike : {1, 2, 3}) EXPECT_NEAR(classes[alike] / kDraws, 1.0 / 3, 0.01);
  const std::array percents{20, 19, 16, 13, 10, 8, 7, 6, 1};
  for (int symbol = 0; symbol < kSymbolCount; ++symbol) {
    // The percentages apply within the triples. Of 20,000 triples symbol 0 should get 4000, give
    // or take 253, and the jackpot 200, give or take 57.
    const double expected = classes[3] * percents[symbol] / 100;
    EXPECT_NEAR(triples[symbol], expected, 4 * std::sqrt(expected)) << symbol;
  }
  EXPECT_EQ(Probability(paytable.threePairProbsList, 1), Paytable::kJackpotSymbol);
}

// The base constructor fills the page with the layout, and AddSlotMachine runs before the machine
// is looked up in it. Keep the members in this order.
class Slots : public MiniGameTest {
 protected:
  Slots() : MiniGameTest("layouts/Slots") { Step(); }

  void Init(Seconds wait, int spins) {
    controller.Init(wait, 30s, spins, {.onSpinComplete = [this](int reward, int) { paid.push_back(reward); }});
  }

  // Returns the outcome while the reels still turn, for comparison once they rest. The check is an
  // EXPECT because GoogleTest's ASSERT macros need a function that returns void.
  rws StartSpin() {
    paid.clear();
    ui.Tap("sm_button");
    EXPECT_TRUE(machine.isPlaying());
    return machine.RandomWinningSequence();
  }

  void ExpectShownAndPaid(const rws& drawn) {
    ASSERT_EQ(SymbolsOnTheLine(machine), drawn.ws);
    // Scores the symbols afresh with a new paytable, so the payment is held against what the
    // player sees, while the badge is held against the drawn reward.
    EXPECT_THAT(paid, ElementsAre(Paytable().Score(drawn.ws).reward));
    EXPECT_EQ(ui.TextOf("prize_badge_amount"), "+" + std::to_string(drawn.reward));
  }

  SlotMachineUIController& controller = AddSlotMachine(scene().AddObject(), page);
  SlotMachine& machine = page.Get<SlotMachine>();
  std::vector<int> paid;
};

TEST_F(Slots, EveryReelRestsOnEachSymbolItDraws) {
  // A stock of 1000 spins keeps the loop from running into the wait.
  Init(0s, 1000);
  longestFrame = 200ms;
  std::set<std::pair<int, int>> seen;
  // Waits for each pairing of reel and symbol, as one reel could stop wrongly at a symbol where
  // the others do not.
  while (seen.size() < kReelCount * kSymbolCount && !HasFailure()) {
    const rws drawn = StartSpin();
    ASSERT_TRUE(AdvanceUntil([&] { return !machine.isPlaying(); }, 6s));
    ExpectShownAndPaid(drawn);
    for (int reel = 0; reel < kReelCount; ++reel) seen.emplace(reel, drawn.ws[reel]);
  }
}

// The symbols' prices come on top of the bonuses, so the caption gives whole amounts.
TEST_F(Slots, AdvertisesWhatItPays) {
  EXPECT_EQ(ui.TextOf("Jackpot"), "Jackpot 1000");
  EXPECT_EQ(ui.TextOf("Bonuses"), "Every spin wins  ·  Pair 120–240  ·  Triple 215–320");

  // The lowest triple is three symbols at 5 plus 200, which makes 215. The highest below the
  // jackpot is the 320 of symbol 7.
  const std::map<int, std::pair<int, int>> advertised{{Paytable::kPair, {120, 240}},
                                                      {Paytable::kThreeOfAKind, {215, 320}}};
  Init(0s, 1000);
  longestFrame = 200ms;
  std::set<int> checked;
  while (checked.size() < advertised.size() && !HasFailure()) {
    const rws drawn = StartSpin();
    ASSERT_TRUE(AdvanceUntil([&] { return !machine.isPlaying(); }, 6s));
    const auto range = advertised.find(drawn.identicalItemCount);
    // Three different symbols have no range to check, and the jackpot is advertised on its own
    // with 1000.
    if (range == advertised.end() || drawn.possible3MatchingItemId == Paytable::kJackpotSymbol) continue;
    EXPECT_THAT(paid, ElementsAre(AllOf(Ge(range->second.first), Le(range->second.second))));
    checked.insert(drawn.identicalItemCount);
  }
}

TEST_F(Slots, ASpinPaysOnceAtAnyFrameRateOpenOrClosed) {
  Init(0s, 100);
  for (const Duration frame : kFrameLengths) {
    for (const bool closed : {false, true}) {
      SCOPED_TRACE(std::to_string(frame.count()) + (closed ? " closed" : " open"));
      const rws drawn = StartSpin();
      // Playing again during a spin must neither draw anew nor pay twice: the outcome taken before
      // this call is the one expected below.
      machine.Play();
      RunOut(frame, closed);
      ExpectShownAndPaid(drawn);
    }
  }
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Slots, ReelsTooSlowToArriveStillPay) {
  Init(0s, 5);
  // With no velocity the reels cannot reach their symbols. The machine must give up within 46
  // seconds, log that, and still show and pay the drawn outcome.
  machine.UpdateScrollVelocitySettings({.minVolocity = {0, 0, 0}, .maxVelocity = {0, 0, 0}});
  const rws drawn = StartSpin();
  Advance(46s);
  ExpectShownAndPaid(drawn);
  EXPECT_THAT(errors, ElementsAre("SlotMachine: The game was stopped incomplete."));
}

TEST_F(Slots, TheWaitCountsOnlyWithoutSpinsAndEndsInARefill) {
  // With spins left the button counts them and the 12 seconds do not appear. With none left and no
  // wait, the next Init refills to five.
  Init(12s, 3);
  EXPECT_EQ(ui.TextOf("sm_button_label"), "Spin (3/5)");
  Init(0s, 0);
  EXPECT_EQ(ui.TextOf("sm_button_label"), "Spin (5/5)");
  // The caption's hours start again after a day, so 25 hours read as 01:00:00. The extra half
  // second leaves room for the time that passes in Step.
  Init(25h + 500ms, 0);
  Step();
  EXPECT_EQ(ui.TextOf("sm_button_label"), "Unlocks in : 01:00:00 sec");

  Init(12s, 0);
  ui.Tap("sm_button");
  EXPECT_FALSE(machine.isPlaying());
  // A little more than the wait, after which the refill comes by itself, without another Init.
  // StartSpin then checks that the button works again.
  Advance(12.2s);
  EXPECT_EQ(ui.TextOf("sm_button_label"), "Spin (5/5)");
  StartSpin();
}

TEST_F(Slots, DoesNotSpinOffline) {
  // Five spins are at hand, so the refusal comes from the connection.
  Init(0s, 5);
  Net::reachabilityOverride = false;
  ui.Tap("sm_button");
  EXPECT_FALSE(machine.isPlaying());
  EXPECT_EQ(dialogs.lastToast(), "Please check your internet connection.");
}

TEST_F(Slots, RefusesListsOfAnotherLength) {
  SlotMachine bare;
  // Lists of two names and three prices do not fit the paytable's symbols, and each is refused
  // with an error.
  bare.UpdateItemsList({"a", "bar"});
  bare.UpdateItemPriceList({1, 2, 3});
  bare.CreateReels();
  bare.setCanplay(true);
  bare.Play();
  EXPECT_FALSE(bare.isPlaying());
  ASSERT_THAT(errors, SizeIs(3));
  EXPECT_THAT(errors.back(), HasSubstr("Slot icon sprite list was missing."));
  const rws drawn = bare.RandomWinningSequence();
  // The refused lists have left the built-in prices in force: the outcome still equals what an
  // untouched paytable gives for the same symbols.
  EXPECT_EQ(drawn, Paytable().Score(drawn.ws));
}

}  // namespace
}  // namespace Poker::Testing
