/*
 * Checks which advert network is used, when adverts are held back and how rewards are reported.
 * The networks are fakes named by letters: a test says which of them have adverts, starts the game
 * anew and asks the manager for an advert. Showing then tells which networks were used.
 * Preferences outlive the restart, which lets a test set priorities and launch counts before
 * Start.
 */
#include "services/AdsManager.h"

#include "ServicesTest.h"

namespace Poker::Testing {
namespace {

using Sdk::AdFormat;
using Sdk::AdOutcome;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsManagerTest : public ServicesTest {
 protected:
  static AdsManager& ads() { return *AdsManager::instance; }

  // The map is sorted by letter, so the letters in Showing come in alphabetical order and not in
  // the order of the calls.
  std::map<char, FakeAdNetwork*> Networks() const {
    return {{'A', admob}, {'E', engine}, {'L', appLovin}, {'V', vungle}};
  }

  // Starts the game anew; the networks with adverts are named by their letters.
  void Start(std::string_view withAdverts = "AELV") {
    Restart();
    PlayerPreference::setShowAdsInIos(true);
    // Set after the restart but before time passes, because the networks load their adverts during
    // the two seconds below.
    for (const auto& [letter, network] : Networks()) network->hasAdverts = withAdverts.find(letter) != withAdverts.npos;
    Advance(2s);
  }

  std::string Showing() const {
    std::string letters;
    // Repeats a letter once for each advert shown and once more for a banner that is up: an
    // interstitial and a rewarded advert from E give "EE".
    for (const auto& [letter, network] : Networks()) letters.append(network->shown.size() + network->bannerUp, letter);
    return letters;
  }

  void ShowRewarded() {
    ads().ShowRewardVideo([this](bool completed, int amount) { rewards.emplace_back(completed, amount); });
  }

  std::vector<std::pair<bool, int>> rewards;
};

TEST_F(AdsManagerTest, ThePriorityPicksAmongTheNetworksThatHaveLoaded) {
  // Priority 0 prefers E and 1 prefers A, and each falls back on the other. With neither loaded,
  // full-screen adverts come from V but banners from L.
  const struct {
    int priority;
    const char *loaded, *fullScreen, *banner;
  } cases[] = {
      {0, "AELV", "E", "E"}, {1, "AELV", "A", "A"}, {0, "ALV", "A", "A"}, {1, "ELV", "E", "E"},
      {0, "LV", "V", "L"},   {1, "LV", "V", "L"},   {1, "", "", ""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.priority << each.loaded);
    PlayerPreference::setAdmobPriority(each.priority);
    PlayerPreference::setAdmobBannerPriority(each.priority);
    Start(each.loaded);
    ads().ShowBanner();
    EXPECT_EQ(Showing(), each.banner);
    ads().HideBanner();
    // An empty string begins with '\0', so the case without adverts expects that nothing is ready.
    EXPECT_EQ(ads().interstitialAdReady(), *each.fullScreen != '\0');
    ads().ShowInterstitial();
    EXPECT_EQ(Showing(), each.fullScreen);
    ShowRewarded();
    EXPECT_EQ(Showing(), std::string(each.fullScreen) + each.fullScreen);
  }

  Start();
  // The last case left the priority at 1, which would choose A, so an "E" proves that the argument
  // overrides it.
  ads().ShowInterstitial(/*preferEngineVideo=*/true);
  EXPECT_EQ(Showing(), "E");
}

TEST_F(AdsManagerTest, EveryNetworksRewardedAdvertAnswersOnceAndIsReloaded) {
  for (const char* letter : {"A", "E", "V"}) {
    SCOPED_TRACE(letter);
    Start(letter);
    rewards.clear();
    // A completed advert answers with 500, a skipped one with nothing earned, and one that failed
    // to show does not answer. The check at the top of the next round proves that closing led to a
    // reload.
    for (const AdOutcome outcome : {AdOutcome::Completed, AdOutcome::Skipped, AdOutcome::FailedToShow}) {
      ASSERT_TRUE(ads().rewardVideoReady());
      ShowRewarded();
      EXPECT_FALSE(ads().rewardVideoReady());
      Networks()[*letter]->close(outcome);
    }
    EXPECT_THAT(rewards, ElementsAre(std::pair(true, 500), std::pair(false, 0)));
    // The manager only reports the amount: the balance stays as it was, and adding the coins is
    // left to the callback.
    EXPECT_EQ(PlayerPreference::coins(), 5000);
  }
}

TEST_F(AdsManagerTest, SubscribersHearWhetherARewardedAdvertIsReady) {
  Start("");
  std::vector<bool> heard;
  // Subscribed after Start, so that what is announced during the launch is not counted.
  const Subscription listening =
      AdsManager::onRewardAdLoadedEvent.Subscribe([&](bool ready) { heard.push_back(ready); });
  ShowRewarded();
  EXPECT_THAT(rewards, IsEmpty());
  engine->hasAdverts = true;
  ads().RequestRewardAds();
  Advance(10s);
  EXPECT_THAT(heard, ElementsAre(false, true, true, true));
}

TEST_F(AdsManagerTest, TheBannerKeepsOffTheChatAndTheMenu) {
  Start();
  screens.chatOpen = true;
  ads().ShowBanner();
  EXPECT_FALSE(ads().showingBannerAd());
  screens.chatOpen = false;
  ads().ShowBanner();
  EXPECT_TRUE(ads().showingBannerAd());
  // Asking for a banner while the menu shows also takes down the one that is already up.
  screens.mainMenuShowing = true;
  ads().ShowBanner();
  EXPECT_FALSE(ads().showingBannerAd());
  EXPECT_EQ(Showing(), "");
}

TEST_F(AdsManagerTest, EitherSwitchKeepsEveryAdvertAway) {
  for (const bool useAds : {true, false}) {
    // Each round turns off one switch and leaves the other on. The theme's switch is set before
    // Start because it decides whether networks are initialised at all; the preference is set
    // after it, because Start turns it on.
    theme.adsConfig.useAds = useAds;
    Start();
    PlayerPreference::setShowAdsInIos(!useAds);
    ads().ShowBanner();
    ads().ShowInterstitial();
    ShowRewarded();
    EXPECT_EQ(Showing(), "");
    EXPECT_EQ(vungle->initialized, useAds);
  }
  EXPECT_FALSE(ads().rewardVideoReady());
}

TEST_F(AdsManagerTest, OneLaunchAdvertShowsOnTheMenuAtTheSixthAndLaterEvenLaunches) {
  const struct {
    int launches;
    Views view;
    const char *loaded, *shown;
  } cases[] = {
      {6, Views::MainMenu, "AELV", "V"}, {8, Views::MainMenu, "AE", "A"},  {6, Views::MainMenu, "E", "E"},
      {4, Views::MainMenu, "AELV", ""},  {7, Views::MainMenu, "AELV", ""}, {6, Views::GameScene, "AELV", ""},
  };
  for (const auto& each : cases) {
    PlayerPreference::setLaunchCount(each.launches);
    GameUtils::activeViewName = each.view;
    Start(each.loaded);
    EXPECT_EQ(Showing(), each.shown) << each.launches << each.loaded;
  }
}

TEST_F(AdsManagerTest, AdmobWaitsForConsent) {
  for (const bool given : {true, false}) {
    Restart();
    // Consent is withdrawn before time passes, so the launch has to wait for the form.
    consent->given = false;
    Advance(1s);
    EXPECT_FALSE(admob->initialized);
    consent->given = given;
    // An empty string reports no error. The second round reports one, which accounts for the
    // single toast.
    consent->closeForm(given ? "" : "broken");
    EXPECT_EQ(admob->initialized, given);
  }
  EXPECT_THAT(dialogs.toasts, ElementsAre("Could not show Privacy option. Try again later"));
}

TEST(BannerSizeTest, FollowsTheDevice) {
  EXPECT_EQ(AdsManager::BannerSizeFor({2160, 1080, 0, 403, 3}), (Sdk::BannerSize{320, 50}));
  EXPECT_EQ(AdsManager::BannerSizeFor({2560, 1600, 0, 300, 2}), (Sdk::BannerSize{468, 60}));
  // In portrait the width is divided by the last value: 1080 / 3 gives 360. A third value other
  // than zero takes the place of the width, so 1000 / 3 gives 333, rounded down.
  EXPECT_EQ(AdsManager::BannerSizeFor({1080, 2160, 0, 403, 3}), Sdk::BannerSize::Adaptive(360));
  EXPECT_EQ(AdsManager::BannerSizeFor({1080, 2160, 1000, 403, 3}), Sdk::BannerSize::Adaptive(333));
}

}  // namespace
}  // namespace Poker::Testing
