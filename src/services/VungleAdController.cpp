/*
 * Loads and shows the app-open, interstitial and rewarded adverts of one network. Init stores the
 * ids that the loads need, so it comes first, and requests one advert of each format once the
 * network is ready. For the last two formats a flag tells whether an advert is loaded; showing it
 * clears the flag, and the outcome starts the next load.
 */
#include "services/VungleAdController.h"

#include "foundation/Facade.h"

namespace Poker {

using Sdk::AdFormat;
using Sdk::AdOutcome;

void VungleAdController::Init(const AdsConfig& adsConfig) {
  _vungleAppOpenId = adsConfig.vungleAppOpenIDAndroid;
  _vungleInterstitialId = adsConfig.vungleInterstitialIDAndroid;
  _vungleRewardedId = adsConfig.vungleRewardIDAndroid;
  _rewardAdCoins = adsConfig.rewardAdCoins;
  const Sdk::AdNetworkOptions options{
      .appId = adsConfig.vungleAppIDAndroid, .logging = Facade::themeSettings()->useLogs, .muted = true};
  _network.Initialize(options, _listening.Guard([this] {
    RequestAppOpen();
    RequestInterstitial();
    RequestReward();
  }));
}

void VungleAdController::RequestAppOpen() {
  _network.Load(AdFormat::AppOpen, _vungleAppOpenId, _listening.Guard([this](bool playable) {
    // Shown as soon as it is loaded, provided the launch advert can still be claimed. No further
    // one is requested afterwards.
    if (playable && AdsManager::instance->ClaimLaunchAd()) _network.Show(AdFormat::AppOpen, [](AdOutcome) {});
  }));
}

void VungleAdController::RequestInterstitial() {
  _vungleInterstitialLoaded = false;
  _network.Load(AdFormat::Interstitial, _vungleInterstitialId,
                _listening.Guard([this](bool playable) { _vungleInterstitialLoaded = playable; }));
}

void VungleAdController::RequestReward() {
  _vungleRewardLoaded = false;
  _network.Load(AdFormat::Rewarded, _vungleRewardedId,
                _listening.Guard([this](bool playable) { _vungleRewardLoaded = playable; }));
}

void VungleAdController::ShowVungleInterstitial() {
  // Tests and clears the flag in one step, so a second call before the next load finishes does
  // nothing.
  if (!std::exchange(_vungleInterstitialLoaded, false)) return;
  _network.Show(AdFormat::Interstitial, lifetime().Guard([this](AdOutcome) { RequestInterstitial(); }));
}

void VungleAdController::ShowVungleReward(AdsManager::RewardAdCallback callback) {
  _onRewardedCallback = std::move(callback);
  if (!std::exchange(_vungleRewardLoaded, false)) return;
  _network.Show(AdFormat::Rewarded, lifetime().Guard([this](AdOutcome outcome) {
    // The next load is under way before the outcome is reported to the caller.
    RequestReward();
    AdsManager::ReportReward(_onRewardedCallback, outcome, _rewardAdCoins);
  }));
}

}  // namespace Poker
