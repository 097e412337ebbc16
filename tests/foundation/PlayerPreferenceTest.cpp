/*
 * Checks which preferences survive a restart and how coins are kept in range. The tests write
 * values, kill the game without notice and launch it again, so that only what was really saved can
 * still be read.
 */
#include "foundation/PlayerPreference.h"

#include <climits>

#include "platform/runtime/PreferenceStore.h"
#include "support/RuntimeTest.h"

namespace Poker {
namespace {

class PlayerPreferenceTest : public Testing::RuntimeTest {
 protected:
  static void Launch() { scene().Add<PlayerPreference>(); }

  // The process dies without a word, and the game is launched again.
  static void KillAndLaunch() {
    // Dropping the shared store discards values that were never saved; the next access has to load
    // the saved ones.
    scene().Clear();
    PreferenceStore::UnloadShared();
    Launch();
  }
};

TEST_F(PlayerPreferenceTest, OnlyTheFirstLaunchWipesAndGrantsCoins) {
  PlayerPreference::setPlayerName("Stale");
  Launch();
  KillAndLaunch();
  // The old name is gone even after a kill, so the first launch must have saved its own wipe.
  EXPECT_EQ(PlayerPreference::playerName(), "Player");
  EXPECT_EQ(PlayerPreference::coins(), 5000);
  EXPECT_EQ(PlayerPreference::avatarIndex(), -1);
  for (const char* key : {"1", "isSFXEnabled", "isVoiceSFXEnabled", "isMusicEnabled"}) {
    EXPECT_EQ(PreferenceStore::Shared().GetInt(key), 1) << key;
  }

  PlayerPreference::setCoins(0);
  Application::Shutdown();
  KillAndLaunch();
  // Having no coins is not taken for a first launch, so the 5000 are not granted again.
  EXPECT_EQ(PlayerPreference::coins(), 0);
}

TEST_F(PlayerPreferenceTest, PausingSavesAndResumingDoesNot) {
  Launch();
  PlayerPreference::setCoins(10);
  Application::SetPaused(true);
  PlayerPreference::setCoins(20);
  Application::SetPaused(false);
  // Pausing saved the 10. The later 20 was only in memory and is lost with the process.
  KillAndLaunch();
  EXPECT_EQ(PlayerPreference::coins(), 10);
}

TEST_F(PlayerPreferenceTest, CoinsStayInRangeAndEveryWriteIsReported) {
  std::vector<std::pair<int, int>> reports;
  const Subscription listening = PlayerPreference::CoinsUpdated.Subscribe([&](int oldValue, int newValue) {
    // The new value must already be stored when listeners are told.
    EXPECT_EQ(PlayerPreference::coins(), newValue);
    reports.emplace_back(oldValue, newValue);
  });
  PlayerPreference::setCoins(30);
  PlayerPreference::setCoins(30);
  // Adding to 30 would overflow, so the sum stops at INT_MAX. Adding INT_MIN to that gives -1,
  // which is raised to 0.
  PlayerPreference::AddCoins(INT_MAX);
  PlayerPreference::AddCoins(INT_MIN);
  PlayerPreference::setCoins(-50);
  EXPECT_EQ(reports, (decltype(reports){{0, 30}, {30, 30}, {30, INT_MAX}, {INT_MAX, 0}, {0, 0}}));
}

TEST_F(PlayerPreferenceTest, OnlyAStoredOneIsTrue) {
  // With nothing stored the answer is true, but a stored 2 is not.
  EXPECT_TRUE(PlayerPreference::showInterstial());
  PreferenceStore::Shared().SetInt("showInterstial", 2);
  EXPECT_FALSE(PlayerPreference::showInterstial());
}

TEST_F(PlayerPreferenceTest, SigningOutKeepsTheCoinsAndTheName) {
  Launch();
  PlayerPreference::setPlayerName("Ada");
  PlayerPreference::setIsLoggedIn(true);
  PlayerPreference::setRandomNameAssignedDuringSignup(true);
  PlayerPreference::setPlayerStats("{}");
  // No pause or shutdown follows, so the changes must already be saved when this returns.
  PlayerPreference::SignedOut();
  KillAndLaunch();
  EXPECT_EQ(PlayerPreference::playerName(), "Ada");
  EXPECT_EQ(PlayerPreference::coins(), 5000);
  // Signing out leaves the avatar at 0, not at the -1 of a first launch.
  EXPECT_EQ(PlayerPreference::avatarIndex(), 0);
  EXPECT_EQ(PlayerPreference::playerStats(), "");
  EXPECT_FALSE(PlayerPreference::isLoggedIn() || PlayerPreference::RandomNameAssignedDuringSignup());
}

}  // namespace
}  // namespace Poker
