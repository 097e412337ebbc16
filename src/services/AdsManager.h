// Shows the adverts of four networks side by side. A screen asks for a banner, an interstitial or a rewarded advert,
// and the manager picks the network by the remotely set priority and by what each has loaded. It never adds coins:
// the caller's reward callback does.
#pragma once

#include <functional>
#include <string>

#include "foundation/ThemeSettings.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/Consent.h"

namespace Poker {

namespace Sdk {
struct Bundle;
}

class AppLovinController;
class VungleAdController;

class AdsManager : public Singleton<AdsManager> {
 public:
  // `amount` is the configured reward when the advert was watched to its end, and 0 otherwise.
  using RewardAdCallback = std::function<void(bool completed, int amount)>;
  using RewardAdLoaded = Event<bool>;

  // Tells whether a rewarded advert is ready: when that changes, and every few seconds.
  static inline RewardAdLoaded onRewardAdLoadedEvent;

  // Its object must already hold an `AppLovinController` and a `VungleAdController`.
  explicit AdsManager(Sdk::Bundle& sdk);

  void ShowBanner();
  void HideBanner();
  void ShowInterstitial(bool preferEngineVideo = false);
  // `callback` is called exactly once when an advert is shown, and never when none is.
  void ShowRewardVideo(RewardAdCallback callback);

  void RequestRewardAds();
  void CheckForRewardAd() const;
  // Switches adverts off for the rest of the run.
  void DestroyAllAds();

  bool rewardVideoReady() const;
  bool interstitialAdReady() const;
  bool showingBannerAd() const { return _showingBannerAd; }

  // For a network whose launch advert has loaded. True when it is to be shown: on the main menu, at the sixth and every
  // later even launch, and only for the first that asks.
  bool ClaimLaunchAd();

  // For a network whose rewarded advert has ended: calls and clears `pending`, unless the advert never showed.
  static void ReportReward(RewardAdCallback& pending, Sdk::AdOutcome outcome, int coins);

  static Sdk::BannerSize BannerSizeFor(const Sdk::ScreenMetrics& screen);

  bool showedInterstitialAdOnLaunch = false;

 protected:
  void OnCreate() override;

 private:
  Task Init();
  void StartAdManager();
  void GatherConsent(Sdk::Consent::Done onComplete);
  static void UpdateErrorPopup(const std::string& message);
  // Null hides them all.
  void ShowOnlyBannerOf(Sdk::AdNetwork* network);

  // AdsManagerAdmob.cpp
  void StartAdmob();
  void RequestAppOpen();
  Task ShowAppOpenSoon();
  void RequestBanner();
  void RequestInterstitial();
  void RequestRewarded();
  bool AdmobCanShow(Sdk::AdFormat format) const;
  void ShowAdmobInterstitial();
  void ShowAdmobRewarded();

  // AdsManagerEngine.cpp
  void StartEngineNetwork();
  void LoadEngineVideo();
  void LoadEngineReward();
  void ShowEngineVideo();
  void ShowEngineReward();

  Sdk::AdNetwork& _admob;
  Sdk::AdNetwork& _engine;
  Sdk::Consent& _consent;
  AppLovinController* _appLovinController = nullptr;
  VungleAdController* _vungleAdController = nullptr;

  AdsConfig _adsConfig;
  RewardAdCallback _rewardAdCallback;
  bool _adsEnabled = false;
  bool _didInitializeAdsManager = false;
  bool _showingBannerAd = false;

  bool _admobInitialized = false;
  bool _admobBannerLoaded = false;

  bool _engineInitialized = false;
  bool _engineBannerLoaded = false;
  bool _engineVideoReady = false;
  bool _engineRewardReady = false;
};

}  // namespace Poker
