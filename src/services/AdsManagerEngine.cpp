// The engine's own advert network: a banner, an interstitial and a rewarded placement.
#include "platform/runtime/Random.h"
#include "platform/runtime/Settings.h"
#include "services/AdsManager.h"

namespace Poker {
namespace {

using Sdk::AdFormat;
using Sdk::AdOutcome;

constexpr const char* kBannerPlacement = "banner";
constexpr const char* kVideoPlacement = "video";
constexpr const char* kRewardPlacement = "rewardedVideo";

// With no second id the configured one is returned without drawing a number. Otherwise the draw
// decides: 0.7 picks the second id, while 0.3 or exactly 0.5 picks the configured one.
std::string ChooseGameId(const std::string& configured) {
  constexpr double kEvenOdds = 0.5;
  const std::string& second = Settings::Get().secondAdGameId;
  return !second.empty() && Random::Shared().NextDouble() > kEvenOdds ? second : configured;
}

}  // namespace

void AdsManager::StartEngineNetwork() {
  // Test adverts are a mode of this network, so the placements stay the same, unlike the units in
  // StartAdmob.
  const Sdk::AdNetworkOptions options{.appId = ChooseGameId(_adsConfig.engineAdAppIDAndroid),
                                      .testMode = _adsConfig.usingTestAds};
  _engine.Initialize(options, lifetime().Guard([this] {
    _engineInitialized = true;
    // The three placements load independently of each other, and a failed load of one leaves the
    // other two alone.
    _engine.LoadBanner(kBannerPlacement, {}, lifetime().Guard([this](bool loaded) { _engineBannerLoaded = loaded; }));
    LoadEngineVideo();
    LoadEngineReward();
  }));
}

void AdsManager::LoadEngineVideo() {
  _engine.Load(AdFormat::Interstitial, kVideoPlacement, lifetime().Guard([this](bool loaded) {
    _engineVideoReady = loaded;
    // Only a successful load may claim the launch advert. Every reload passes here too, but a
    // claim is granted once, so showing the video and loading the next does not turn into a loop.
    if (loaded && ClaimLaunchAd()) ShowEngineVideo();
  }));
}

void AdsManager::LoadEngineReward() {
  _engine.Load(AdFormat::Rewarded, kRewardPlacement, lifetime().Guard([this](bool loaded) {
    _engineRewardReady = loaded;
    // Raised for failed loads as well, so that listeners can withdraw an offer they made earlier.
    onRewardAdLoadedEvent.Raise(loaded);
  }));
}

void AdsManager::ShowEngineVideo() {
  // The loaded video is spent by this showing, so the flag drops before the call and rises again
  // only when LoadEngineVideo has succeeded.
  _engineVideoReady = false;
  _engine.Show(AdFormat::Interstitial, lifetime().Guard([this](AdOutcome outcome) {
    if (outcome != AdOutcome::FailedToShow) LoadEngineVideo();
  }));
}

void AdsManager::ShowEngineReward() {
  // Dropped before the show for the same reason as in ShowEngineVideo.
  _engineRewardReady = false;
  _engine.Show(AdFormat::Rewarded, lifetime().Guard([this](AdOutcome outcome) {
    if (outcome != AdOutcome::FailedToShow) LoadEngineReward();
    // The callback and the coin amount are shared with the AdMob path, so both networks report
    // through the same pending callback.
    ReportReward(_rewardAdCallback, outcome, _adsConfig.rewardAdCoins);
  }));
}

}  // namespace Poker
