/*
 * Chooses among four advert networks for each banner, interstitial and reward video. Start-up
 * waits briefly, then starts the networks that the configuration enables, with AdMob held back
 * until consent has been gathered. Each request takes the preferred network if it has something
 * ready, then the other of AdMob and the engine, and then a fallback: AppLovin for banners, Vungle
 * for the rest. Nothing is shown while `_adsEnabled` is false, and a repeating check tells
 * listeners whether a reward video is ready.
 */
#include "services/AdsManager.h"

#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Task.h"
#include "platform/sdk/Bundle.h"
#include "services/AppLovinController.h"
#include "services/ServiceScreens.h"
#include "services/VungleAdController.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

using Sdk::AdFormat;

constexpr auto kStartDelay = 200ms;
constexpr auto kFirstRewardCheck = 1s;
constexpr auto kRewardCheckInterval = 5s;
constexpr int kLaunchesWithoutAdvert = 5;

// The values of the priority preferences.
constexpr int kEngineFirst = 0;
constexpr int kAdmobFirst = 1;

}  // namespace

AdsManager::AdsManager(Sdk::Bundle& sdk) : _admob(*sdk.admob), _engine(*sdk.engineAds), _consent(*sdk.consent) {}

void AdsManager::OnCreate() {
  sceneObject().KeepAcrossScenes();
  // Both controllers sit on the same scene object and are fetched before Init, because the delayed
  // start uses them without a null check.
  _appLovinController = sceneObject().Get<AppLovinController>();
  _vungleAdController = sceneObject().Get<VungleAdController>();
  Init();
}

Task AdsManager::Init() {
  co_await RealDelay(kStartDelay);
  StartAdManager();
}

void AdsManager::StartAdManager() {
  _adsConfig = Facade::themeSettings()->adsConfig;
  _adsEnabled = _adsConfig.useAds;
  Log::Info(
      "_didInitializeAdsManager {0} _adsConfig.usingTestAds {1} _adsEnabled {2} enableAdmobAds {3} CanRequestAds {4}",
      _didInitializeAdsManager, _adsConfig.usingTestAds, _adsEnabled, _adsConfig.enableAdmobAds,
      _consent.canRequestAds());
  if (!_adsEnabled) return;

  // Calling this again repeats only what lies outside this block: the configuration is read afresh
  // and AppLovin is initialised again.
  if (!std::exchange(_didInitializeAdsManager, true)) {
    _vungleAdController->Init(_adsConfig);
    GatherConsent([this](const std::string& error) {
      if (!error.empty()) Log::Error("Failed to gather consent with error: {}", error);
      // Consent is answered later, so `_adsEnabled` is tested again in case DestroyAllAds ran
      // meanwhile. An error alone does not stop AdMob: what counts is whether adverts may be
      // requested.
      if (_consent.canRequestAds() && _adsEnabled && _adsConfig.enableAdmobAds) StartAdmob();
    });
    if (_engine.isSupported() && _adsConfig.enableEngineAds) StartEngineNetwork();
    CallRepeating(kFirstRewardCheck, kRewardCheckInterval, lifetime(), [this] { CheckForRewardAd(); });
  }
  if (_adsConfig.enableAppLovinAds) {
    _appLovinController->Init(_adsConfig.appLovinSDKKey, _adsConfig.appLovinBannerIDAndroid, _adsConfig.usingTestAds);
  }
}

void AdsManager::GatherConsent(Sdk::Consent::Done onComplete) {
  Log::Info("Gathering consent.");
  // Each outcome goes through this wrapper, which reports to the caller first and then shows the
  // toast if there was an error. The guard drops the answer once this object is gone.
  const Sdk::Consent::Done finish = lifetime().Guard([onComplete = std::move(onComplete)](const std::string& error) {
    onComplete(error);
    UpdateErrorPopup(error);
  });
  _consent.Update({.underAgeOfConsent = false}, lifetime().Guard([this, finish](const std::string& error) {
    // The form comes up only when the update succeeded and requests are still not allowed.
    if (!error.empty() || _consent.canRequestAds()) return finish(error);
    _consent.ShowFormIfRequired(finish);
  }));
}

void AdsManager::UpdateErrorPopup(const std::string& message) {
  if (!message.empty()) DialogBox::ShowToastMessage("Could not show Privacy option. Try again later");
}

bool AdsManager::ClaimLaunchAd() {
  const int launches = PlayerPreference::launchCount();
  // Passes on even launches from the sixth: 5 and 7 are refused, 6 and 8 go through. The flag
  // limits it to one claim.
  if (showedInterstitialAdOnLaunch || launches <= kLaunchesWithoutAdvert || launches % 2 != 0) return false;
  // Raised before the view is checked, so a claim made away from the main menu is spent all the
  // same.
  showedInterstitialAdOnLaunch = true;
  return GameUtils::activeViewName == Views::MainMenu;
}

void AdsManager::ShowBanner() {
  const ServiceScreens* screens = ServiceScreens::current();
  if (!_adsEnabled || !PlayerPreference::showBanner() || screens == nullptr || screens->isChatScreenOpen()) return;
  if (screens->isMainMenuShowing()) return HideBanner();
  if (!PlayerPreference::showAdsInIos()) return;

  _showingBannerAd = true;
  const bool admobGoesFirst = PlayerPreference::admobBannerPriority() == kAdmobFirst;
  // With both banners loaded the priority decides; with just one loaded, that one shows whatever
  // the priority.
  if (_admobBannerLoaded && (admobGoesFirst || !_engineBannerLoaded)) {
    ShowOnlyBannerOf(&_admob);
  } else if (_engineBannerLoaded) {
    ShowOnlyBannerOf(&_engine);
  } else {
    // Has to precede the AppLovin call, since it hides AppLovin's banner along with the rest.
    ShowOnlyBannerOf(nullptr);
    _appLovinController->ShowBanner();
  }
}

void AdsManager::HideBanner() {
  if (!_adsEnabled) return;
  ShowOnlyBannerOf(nullptr);
  _showingBannerAd = false;
}

// Hides the other networks before showing `network`, so two banners never overlap; null hides them
// all. AdMob and the engine are left alone until they have been initialised.
void AdsManager::ShowOnlyBannerOf(Sdk::AdNetwork* network) {
  if (_admobInitialized && network != &_admob) _admob.HideBanner();
  if (_engineInitialized && network != &_engine) _engine.HideBanner();
  _appLovinController->HideBanner();
  if (network != nullptr) network->ShowBanner();
}

void AdsManager::ShowInterstitial(bool preferEngineVideo) {
  if (!_adsEnabled || !PlayerPreference::showInterstial() || !PlayerPreference::showAdsInIos()) return;
  const bool engineGoesFirst = preferEngineVideo || PlayerPreference::admobPriority() == kEngineFirst;
  const bool admobReady = AdmobCanShow(AdFormat::Interstitial);
  // The engine's video also steps in when AdMob is preferred but has nothing ready.
  if (_engineVideoReady && (engineGoesFirst || !admobReady)) {
    ShowEngineVideo();
  } else if (admobReady) {
    ShowAdmobInterstitial();
  } else {
    _vungleAdController->ShowVungleInterstitial();
  }
}

void AdsManager::ShowRewardVideo(RewardAdCallback callback) {
  if (!_adsEnabled || !PlayerPreference::showAdsInIos()) return;
  const bool engineGoesFirst = PlayerPreference::admobPriority() == kEngineFirst;
  const bool admobReady = AdmobCanShow(AdFormat::Rewarded);
  if (_engineRewardReady && (engineGoesFirst || !admobReady)) {
    // The callback is stored only once a network is chosen. If none is ready, listeners hear false
    // and the callback is not run.
    _rewardAdCallback = std::move(callback);
    ShowEngineReward();
  } else if (admobReady) {
    _rewardAdCallback = std::move(callback);
    ShowAdmobRewarded();
  } else if (_vungleAdController->vungleRewardLoaded()) {
    _vungleAdController->ShowVungleReward(std::move(callback));
  } else {
    onRewardAdLoadedEvent.Raise(false);
  }
}

void AdsManager::ReportReward(RewardAdCallback& pending, Sdk::AdOutcome outcome, int coins) {
  // Emptied before the callback runs, so that it is called at most once, and one that asks for
  // another video at once does not have its new callback wiped.
  const RewardAdCallback callback = std::exchange(pending, nullptr);
  if (outcome == Sdk::AdOutcome::FailedToShow) return onRewardAdLoadedEvent.Raise(false);
  const bool completed = outcome == Sdk::AdOutcome::Completed;
  // An advert broken off early reports false and 0 coins, whatever `coins` holds.
  if (callback) callback(completed, completed ? coins : 0);
}

void AdsManager::RequestRewardAds() {
  if (_admobInitialized) RequestRewarded();
  if (_engineInitialized && !_engineRewardReady) LoadEngineReward();
}

// Raised at each check, also when nothing has changed, so listeners must cope with repeats.
void AdsManager::CheckForRewardAd() const { onRewardAdLoadedEvent.Raise(rewardVideoReady()); }

void AdsManager::DestroyAllAds() {
  // HideBanner does nothing once ads are disabled, so it has to run before the flag is cleared.
  HideBanner();
  _adsEnabled = false;
}

bool AdsManager::rewardVideoReady() const {
  return AdmobCanShow(AdFormat::Rewarded) || _engineRewardReady || _vungleAdController->vungleRewardLoaded();
}

bool AdsManager::interstitialAdReady() const {
  return AdmobCanShow(AdFormat::Interstitial) || _engineVideoReady || _vungleAdController->vungleInterstitialLoaded();
}

}  // namespace Poker
