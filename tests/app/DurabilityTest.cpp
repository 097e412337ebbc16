// What the player keeps when the backend goes away in the middle of play, or the game is killed while it saves.
#include <sys/resource.h>

#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "services/UGSManager.h"
#include "support/TableTest.h"

namespace Poker {
namespace {

class DurabilityTest : public Testing::TableTest {
 protected:
  struct Progress {
    std::string account = Facade::ugs()->accountID();
    std::string name = PlayerPreference::playerName();
    std::string statistics = PlayerPreference::playerStats();
    int coins = PlayerPreference::coins();
  };

  static void ExpectProgress(const Progress& expected) {
    const Progress now;
    EXPECT_EQ(now.account, expected.account);
    EXPECT_EQ(now.name, expected.name);
    EXPECT_EQ(now.statistics, expected.statistics);
    EXPECT_EQ(now.coins, expected.coins);
  }

  void PlayAHand() {
    PlayHand([this] { CheckOrCall(); });
  }

  // Starts again from the files as they are now: what the running game saves as it quits is not seen.
  void RelaunchAsIfKilled() {
    std::filesystem::copy(dataFolder.path(), _leftBehind.path(), std::filesystem::copy_options::recursive);
    services.Stop(SIGKILL);
    app.Quit();
    services.Start();
    Settings::Get().dataDir = _leftBehind.path();
    Launch();
  }

  // The kernel ends the process at the first write that takes a file beyond a few bytes.
  static void DieWhileSaving() {
    const rlimit noCore{0, 0};
    const rlimit fewBytes{16, 16};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &fewBytes);
    std::signal(SIGXFSZ, SIG_DFL);
    Application::SetPaused(true);
  }

 private:
  Testing::TempFolder _leftBehind;
};

TEST_F(DurabilityTest, WhatIsPlayedWhileTheBackendIsAwayReachesItWhenItIsBack) {
  SitDown(RuleMode::TexasHoldEm);
  AwaitMyTurn();
  services.Stop(SIGKILL);
  PlayAHand();
  Leave();
  PlayerPreference::AddCoins(20000);
  Advance(1s);
  const Progress played;

  services.Start();
  Advance(10s);
  EXPECT_TRUE(std::filesystem::is_empty(dataFolder.path() / "unsent"));
  RelaunchAsIfKilled();
  EXPECT_EQ(PlayerPreference::coins(), played.coins);
  EXPECT_EQ(PlayerStatsData::Parse(PlayerPreference::playerStats()).value().gamesPlayed(), 1);
}

TEST_F(DurabilityTest, AGameClosedWhileTheBackendIsAwayCatchesUpAtTheNextStart) {
  SitDown(RuleMode::Omaha);
  PlayAHand();
  services.Stop(SIGKILL);
  Leave();
  PlayerPreference::AddCoins(20000);
  PlayerPreference::setPlayerName("Ace");
  Facade::ugs()->SetPlayerDetail("Ace", 3);
  const Progress played;

  app.Quit();
  services.Start();
  Launch();
  ExpectProgress(played);
}

TEST_F(DurabilityTest, AGameKilledDuringASaveKeepsTheSaveBeforeAndWhatTheBackendAcknowledged) {
  PlayerPreference::setIsMusicEnabled(false);
  Application::SetPaused(true);
  Application::SetPaused(false);
  Advance(3s);
  SitDown(RuleMode::TexasHoldEm);
  PlayAHand();
  Leave();
  Facade::ugs()->SavePlayerStats();
  Step();
  const Progress acknowledged;

  EXPECT_EXIT(DieWhileSaving(), ::testing::KilledBySignal(SIGXFSZ), "");
  RelaunchAsIfKilled();
  ExpectProgress(acknowledged);
  EXPECT_FALSE(PlayerPreference::isMusicEnabled());
}

}  // namespace
}  // namespace Poker
