#include <list>

#include "ServicesTest.h"
#include "platform/runtime/Files.h"
#include "support/ScopedUmask.h"

namespace Poker::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SessionTest = ServicesTest;

TEST_F(SessionTest, ANewPlayerFindsNameCoinsAndStatisticsAgainAfterARestart) {
  // The 17 coins on the device must give way to the new account's 5000.
  PlayerPreference::setCoins(17);
  Login();
  EXPECT_THAT(logins, ElementsAre(true));
  EXPECT_THAT(fetches, ElementsAre(true));
  EXPECT_THAT(dialogs.loadingLabels, ElementsAre("Logging in."));
  EXPECT_THAT(dialogs.toasts, ElementsAre("Fetching Game data..."));
  EXPECT_FALSE(dialogs.isShowingLoadingScreen() || dialogs.isShowingToastMessage() || dialogs.isShowingDialog());
  EXPECT_EQ(PlayerPreference::coins(), 5000);
  EXPECT_NE(PlayerPreference::playerName(), "Player");
  EXPECT_GE(PlayerPreference::avatarIndex(), 0);
  EXPECT_EQ(store->products.size(), 6U);
  const std::string account = ugs().accountID();

  // No frame runs between these and the quit.
  ugs().SetPlayerDetail("Ace", 3);
  // The wallet peaks at 9000 and ends at 1234, so the record must keep the first while the balance
  // keeps the last.
  for (const int coins : {9000, 40, 6500, 1234}) PlayerPreference::setCoins(coins);
  GameUtils::tableRule.selectedRuleMode = RuleMode::Omaha;
  ugs().OnPotWon(300);
  ugs().OnPlayedGameStat();
  Restart();
  // Wiping the device's values proves that the ones after the login came from the cloud.
  PlayerPreference::setCoins(0);
  PlayerPreference::setPlayerStats("");
  Login();

  EXPECT_EQ(ugs().accountID(), account);
  EXPECT_EQ(PlayerPreference::playerName(), "Ace");
  EXPECT_EQ(PlayerPreference::avatarIndex(), 3);
  EXPECT_EQ(PlayerPreference::coins(), 1234);
  EXPECT_EQ(PlayerPreference::playerStats(),
            R"({"totalPotWon":300,"highestFundsInWallet":9000,"texasHoldEmGamePlayed":0,"omahaGamesPlayed":1,)"
            R"("sitAndGoGamesPlayed":0,"foldOrAllInGamesPlayed":0})");
}

TEST_F(SessionTest, ReadsProfileNames) {
  using Detail = std::pair<std::string, int>;
  // A profile is a name, a bar and an avatar number. Text from "#" on is cut first, so "A#ce|3"
  // becomes "A", which has no avatar and is rejected. Fields after the number are ignored, as in
  // "a|4|x", and a number too large for an int rejects the profile.
  const std::pair<const char*, Detail> cases[] = {
      {"Ace|3#1234", {"Ace", 3}},    {"a|4|x", {"a", 4}},  {"Ace", {"", -1}},
      {"a|b|4", {"", -1}},           {"A#ce|3", {"", -1}}, {"Ace|", {"", -1}},
      {"Ace|99999999999", {"", -1}},
  };
  Login();
  for (const auto& [profile, expected] : cases) {
    backend->SetPlayerName(profile);
    Detail read;
    ugs().GetPlayerDetail([&](const std::string& name, int avatar) { read = {name, avatar}; });
    Step();
    EXPECT_EQ(read, expected) << profile;
  }
}

TEST_F(SessionTest, ARandomNameIsWrittenToTheProfileOnlyOnce) {
  Login();
  const std::string given = PlayerPreference::playerName();
  Restart();
  Login();
  EXPECT_EQ(PlayerPreference::playerName(), given);

  // This text has no avatar number and so cannot be read. The player still ends up with an avatar,
  // but the stored profile must stay as it was.
  backend->SetPlayerName("NoAvatar");
  Restart();
  Login();
  EXPECT_GE(PlayerPreference::avatarIndex(), 0);
  backend->GetPlayerName([](const auto& profile) { EXPECT_EQ(profile.value, "NoAvatar"); });
}

TEST_F(SessionTest, ASecondLoginAnswersWithoutSigningInAgain) {
  Login();
  Login();
  // `Login` empties both lists first, so this one success is the second call's own, and its fetch
  // callback was not called.
  EXPECT_THAT(logins, ElementsAre(true));
  EXPECT_THAT(fetches, IsEmpty());
  EXPECT_FALSE(dialogs.isShowingLoadingScreen());
}

TEST_F(SessionTest, AnUnreachableServiceEndsInADialogThatQuits) {
  services.Stop();
  Login();
  EXPECT_THAT(logins, ElementsAre(false));
  EXPECT_EQ(dialogs.lastMessage(), "Failed to connect to Services");
  EXPECT_FALSE(dialogs.isShowingLoadingScreen());
  dialogs.PressYes();
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(SessionTest, OtherSignInFailuresAreOnlyReported) {
  // An address that cannot be parsed and a path that the service does not have both fail the login
  // without the dialog that an unreachable service brings.
  for (const std::string& url : {std::string("not a url"), services.url() + "/nowhere"}) {
    Settings::Get().backendUrl = url;
    Login();
    EXPECT_THAT(logins, ElementsAre(false)) << url;
    EXPECT_FALSE(ugs().IsSignedIn() || dialogs.isShowingDialog() || dialogs.isShowingLoadingScreen()) << url;
  }
}

TEST_F(SessionTest, AnUnreadableProfileFailsTheLoginAndKeepsTheName) {
  backend->nameFails = true;
  Login();
  EXPECT_THAT(logins, ElementsAre(false));
  EXPECT_EQ(PlayerPreference::playerName(), "Player");
}

TEST_F(SessionTest, AFailedBalanceReadKeepsTheLocalCoinsAndAMissingCurrencyIsZero) {
  PlayerPreference::setCoins(777);
  // A failed read must not be taken for an empty wallet, and the login still goes on to set up the
  // store.
  backend->balances = {.error = Sdk::BackendError{}};
  Login();
  EXPECT_EQ(PlayerPreference::coins(), 777);
  EXPECT_FALSE(store->products.empty());

  Restart();
  // A successful answer without the currency does mean zero, so it overwrites the 777 kept on the
  // device.
  backend->balances.emplace();
  Login();
  EXPECT_EQ(PlayerPreference::coins(), 0);
}

TEST_F(SessionTest, PlayGoesOnWhileTheBackendIsAway) {
  Login();
  // SIGKILL ends the process with no chance to finish its work.
  services.Stop(SIGKILL);
  PlayerPreference::setCoins(10);
  ugs().GetDataForKey("stats", [](const auto&) { ADD_FAILURE() << "a failed load must not answer"; });
  // Put up by hand to check that the failed deletion takes it down even though its callback is not
  // called.
  DialogBox::ShowLoadingScreen();
  ugs().DeleteAccount([] { ADD_FAILURE() << "a failed deletion must not answer"; });
  Advance(1s);
  EXPECT_TRUE(ugs().IsSignedIn());
  EXPECT_FALSE(dialogs.isShowingLoadingScreen());

  services.Start();
  // The write of 10 was lost with the service. The next one carries the full balance, so the cloud
  // ends at 20 without the lost one.
  PlayerPreference::setCoins(20);
  const Async<int64_t> funds = ugs().GetFundsAsync("COINS");
  Step();
  EXPECT_EQ(funds.Get(), 20);
}

TEST_F(SessionTest, AWriteThatDidNotGetThroughNeverReachesTheNextPlayer) {
  Login();
  services.Stop(SIGKILL);
  // This write is still undelivered at sign-out. If it were kept and sent later, the next player
  // would start with 10 coins and not 5000.
  PlayerPreference::setCoins(10);
  ugs().SignOut([] {});
  Advance(1s);
  services.Start();
  Login();
  EXPECT_EQ(PlayerPreference::coins(), 5000);
}

TEST_F(SessionTest, SignOutAndDeletionAnswerOnceAndTheNextLoginIsANewPlayer) {
  Login();
  // Both ways of leaving have the same signature and owe the player the same result, so one body
  // checks them.
  for (const auto leave : {&UGSManager::SignOut, &UGSManager::DeleteAccount}) {
    const std::string account = ugs().accountID();
    PlayerPreference::setCoins(1);
    int answers = 0;
    (ugs().*leave)([&] { ++answers; });
    Advance(1s);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(ugs().IsSignedIn());
    EXPECT_EQ(PlayerPreference::playerStats(), "");
    // Signed out, the balance is -1 and is ready without a frame being run.
    EXPECT_EQ(ugs().GetFundsAsync("COINS").Get(), -1);

    Login();
    EXPECT_NE(ugs().accountID(), account);
    EXPECT_EQ(PlayerPreference::coins(), 5000);
    EXPECT_EQ(CloudText("push_token"), push->subscriptionId());
  }
}

TEST_F(SessionTest, VersionOneElevenStartsAfreshOnce) {
  Login();
  const std::string first = ugs().accountID();
  theme.platformDataAndroid.version = "1.11";
  Restart();

  // A login that fails must not use up the one fresh start, so the flag has to remain unset until
  // a sign-in succeeds.
  Settings::Get().backendUrl = "not a url";
  Login();
  EXPECT_THAT(logins, ElementsAre(false));
  EXPECT_FALSE(PlayerPreference::deletedVersionOneOne());

  Settings::Get().backendUrl = services.url();
  Login();
  const std::string second = ugs().accountID();
  EXPECT_NE(second, first);
  // With the fresh start done, a further restart at the same version keeps the second account.
  Restart();
  Login();
  EXPECT_EQ(ugs().accountID(), second);
}

TEST_F(SessionTest, ThePlayersFilesAreTheOwnersAloneAndEachRefusedTokenIsKept) {
  namespace fs = std::filesystem;
  // With no umask, the narrow permissions found below can come only from the game itself.
  const ScopedUmask openToAll(0);
  const fs::path sessions = dataFolder.path() / "sessions";
  const fs::path folders[] = {dataFolder.path(), sessions, dataFolder.path() / "push"};
  // The second start resumes with the token that it has, so it writes none.
  for (const bool restart : {false, true}) {
    std::error_code notMadeYet;
    // Opens the folders to everyone before the login, which has to narrow them again. On the first
    // pass some may not exist, and the error code absorbs that.
    for (const fs::path& folder : folders) fs::permissions(folder, fs::perms::all, notMadeYet);
    if (restart) Restart();
    Login();
    for (const fs::path& folder : folders) {
      EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder << " " << restart;
    }
  }
  const fs::path tokenFile = fs::directory_iterator(sessions)->path();
  EXPECT_EQ(fs::status(tokenFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // A list leaves its elements where they are as it grows, and the processes run until the test
  // ends.
  std::list<ServicesProcess> emptyBackends;
  std::vector<std::optional<std::string>> refused;
  for (int refusal = 0; refusal < 2; ++refusal) {
    const std::string account = ugs().accountID();
    // Read before the restart, because the login below replaces this token with another.
    refused.push_back(Files::Read(tokenFile));
    Restart();
    // The new process knows no accounts, so it refuses the saved token and the login has to make a
    // new player.
    emptyBackends.emplace_back();
    Login();
    EXPECT_THAT(logins, ElementsAre(true));
    EXPECT_NE(ugs().accountID(), account);
  }
  // The copies are numbered in the order of refusal, so the second does not overwrite the first.
  EXPECT_EQ(Files::Read(tokenFile.string() + ".refused-1"), refused[0]);
  EXPECT_EQ(Files::Read(tokenFile.string() + ".refused-2"), refused[1]);
}

TEST_F(SessionTest, TheFirstResumeAfterSignInHidesTheOverlay) {
  Login();
  // The first pause and resume after the sign-in takes the loading screen down, and the second
  // leaves it up.
  for (const bool staysUp : {false, true}) {
    DialogBox::ShowLoadingScreen();
    Application::SetPaused(true);
    Application::SetPaused(false);
    Advance(2s);
    EXPECT_EQ(dialogs.isShowingLoadingScreen(), staysUp);
  }
}

}  // namespace
}  // namespace Poker::Testing
