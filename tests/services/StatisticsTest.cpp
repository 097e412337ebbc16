/*
 * Checks how the play record is counted on the device, uploaded, and reconciled with the copy in
 * the cloud. `Local` and `Cloud` read the two copies and `Shown` asks for the one given to the
 * profile, so a test can see where they differ. Reading the cloud or the profile runs a frame,
 * which matters where uploads are timed.
 */
#include <climits>

#include "ServicesTest.h"

namespace Poker::Testing {
namespace {

class StatisticsTest : public ServicesTest {
 protected:
  // `value()` throws when the record cannot be parsed, so an unreadable one fails the test.
  static PlayerStatsData Local() { return PlayerStatsData::Parse(PlayerPreference::playerStats()).value(); }
  PlayerStatsData Cloud() { return PlayerStatsData::Parse(CloudText("stats").value()).value(); }

  // None when it reports a failure.
  std::optional<PlayerStatsData> Shown() {
    std::optional<PlayerStatsData> shown;
    ugs().GetPlayerStats([&](bool success, const PlayerStatsData& stats) {
      if (success) shown = stats;
    });
    Step();
    return shown;
  }

  static void Play(RuleMode rule, int games = 1) {
    GameUtils::tableRule.selectedRuleMode = rule;
    for (int game = 0; game < games; ++game) ugs().OnPlayedGameStat();
  }
};

TEST_F(StatisticsTest, GamesAreUploadedAfterASecondAndPotsAtAPause) {
  Login();
  Play(RuleMode::TexasHoldEm, 3);
  Play(RuleMode::Omaha, 1);
  Play(RuleMode::SitAndGo, 2);
  Play(RuleMode::FoldOrAllIn, 4);
  // This mode has no counter of its own and must not raise any of the other four.
  Play(RuleMode::HiLo);
  PlayerPreference::setCoins(100);
  EXPECT_EQ(Cloud().gamesPlayed(), 0);
  Advance(1s);
  // The wallet maximum stays at the starting 5000, although the coins have dropped to 100.
  EXPECT_EQ(Cloud(), (PlayerStatsData{0, 5000, 3, 1, 2, 4}));

  ugs().OnPotWon(70);
  // A pot starts no upload by itself, however long the game runs on. The pause below sends it.
  Advance(5s);
  EXPECT_EQ(Cloud().totalPotWon, 0);
  Application::SetPaused(true);
  EXPECT_EQ(Cloud().totalPotWon, 70);
}

TEST_F(StatisticsTest, CountersSaturateAndAnUnreadableRecordCountsAsNone) {
  // INT_MAX - 1 plus 500 must stop at INT_MAX. So must the sum of games, where INT_MAX and 5 are
  // added.
  PlayerPreference::setPlayerStats(PlayerStatsData{INT_MAX - 1, 0, INT_MAX, 5, 0, 0}.ToJson());
  ugs().OnPotWon(500);
  Play(RuleMode::TexasHoldEm);
  EXPECT_EQ(Local(), (PlayerStatsData{INT_MAX, 0, INT_MAX, 5, 0, 0}));
  EXPECT_EQ(Local().gamesPlayed(), INT_MAX);

  // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits. One bad field discards the whole
  // record, so the pot of 9 is all that remains.
  for (const char* text : {"{", "[]", R"({"totalPotWon": "7"})", R"({"omahaGamesPlayed": 4294967297})"}) {
    PlayerPreference::setPlayerStats(text);
    ugs().OnPotWon(9);
    EXPECT_EQ(Local(), PlayerStatsData{.totalPotWon = 9}) << text;
  }
}

TEST_F(StatisticsTest, ACloudWithoutAReadableRecordIsSeededByTheDevice) {
  Login();
  ugs().OnPotWon(40);
  for (const char* text : {"", "garbled"}) {
    Restart();
    // Signs the bare backend in as this device, to plant the text before the game's own login
    // reads it. The save waits for the sign-in answer.
    backend->Initialize({"production", GameUtils::GetDeviceID()}, [](const auto&) {});
    backend->SignInAnonymously([&](const auto&) { backend->SaveKey("stats", text); });
    Step();
    Login();
    EXPECT_EQ(Local().totalPotWon, 40) << text;
    EXPECT_EQ(Cloud().totalPotWon, 40) << text;
  }
}

// The cloud hears of pots and wallet maxima only with the next upload, so its copy lags behind the device's.
TEST_F(StatisticsTest, TheProfileIsGivenTheDevicesRecordFromTheFirstVisitOn) {
  EXPECT_EQ(Shown(), std::nullopt);
  Login();
  PlayerPreference::setCoins(26615);
  ugs().OnPotWon(5);
  const PlayerStatsData record{.totalPotWon = 5, .highestFundsInWallet = 26615};
  // The cloud still has the maximum from the sign-in, while the device has already reached 26615.
  EXPECT_EQ(Cloud(), PlayerStatsData{.highestFundsInWallet = 5000});
  EXPECT_EQ(Shown(), record);
  // A second visit must give the same record, so the first may not have changed it.
  EXPECT_EQ(Shown(), record);
  EXPECT_EQ(Local(), record);

  // With the record wiped, the earlier maximum of 26615 is gone, and the new record takes the 800
  // coins now held.
  PlayerPreference::setCoins(800);
  PlayerPreference::setPlayerStats("");
  EXPECT_EQ(Shown(), PlayerStatsData{.highestFundsInWallet = 800}) << "a first record starts from the wallet";
}

// Before the sign-in has reconciled the two, the profile does it as the sign-in would, and only one of them does.
TEST_F(StatisticsTest, AProfileOpenedDuringTheSignInReconcilesTheRecordsOnce) {
  Login();
  Play(RuleMode::Omaha, 2);
  Advance(1s);
  Restart();
  // Differs from the cloud's record on purpose, so the result shows which side won.
  PlayerPreference::setPlayerStats(PlayerStatsData{.totalPotWon = 1}.ToJson());
  ugs().Login([](bool, const std::string&, int) {}, [](bool) {});
  // Stops as soon as the player is signed in, with the rest of the login still to run. The
  // fixture's `Login` would go past this point.
  ASSERT_TRUE(AdvanceUntil([] { return ugs().IsSignedIn(); }));

  std::optional<PlayerStatsData> shown;
  ugs().GetPlayerStats([&](bool success, const PlayerStatsData& stats) {
    if (success) shown = stats;
  });
  ASSERT_TRUE(AdvanceUntil([&] { return shown.has_value(); }));
  // The cloud's two Omaha games win and the device's pot of 1 is dropped.
  EXPECT_EQ(shown, (PlayerStatsData{.highestFundsInWallet = 5000, .omahaGamesPlayed = 2}));
  ugs().OnPotWon(7);
  // Lets the sign-in finish. If it reconciled a second time, the cloud's copy would replace the
  // record and the pot of 7 would be lost.
  Advance(2s);
  EXPECT_EQ(Local(), (PlayerStatsData{.totalPotWon = 7, .highestFundsInWallet = 5000, .omahaGamesPlayed = 2}));
}

TEST_F(StatisticsTest, QuittingInTheMiddleOfTheSignInLeavesTheCloudRecordAlone) {
  Login();
  Play(RuleMode::Omaha, 3);
  Restart();
  PlayerPreference::setPlayerStats("");
  ugs().Login([](bool, const std::string&, int) {}, [](bool) {});
  ASSERT_TRUE(AdvanceUntil([] { return ugs().IsSignedIn(); }));
  // Quits while the device's record is still blank. Saving that would wipe the three games in the
  // cloud.
  Restart();
  Login();
  EXPECT_EQ(Cloud().omahaGamesPlayed, 3);
}

}  // namespace
}  // namespace Poker::Testing
