// The AdMob network: app-open, banner, interstitial and rewarded adverts. It starts only once there is consent.
#include <cmath>

#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "platform/runtime/Log.h"
#include "services/AdsManager.h"
#include "services/ServiceScreens.h"

namespace Poker {
namespace {

using Sdk::AdFormat;
using Sdk::AdOutcome;

// The units that the connected network serves test adverts for.
constexpr const char* ANDROIDAPPOPENTEST = "test-app-open";
constexpr const char* ANDROIDBANNERIDTEST = "test-banner";
constexpr const char* ANDROIDINTERSTITIALIDTEST = "test-interstitial";
constexpr const char* ANDROIDREWARDIDTEST = "test-reward";

constexpr auto kAppOpenDelay = 1s;
// The comparison in BannerSizeFor is strict, so a screen of exactly 6.5 inches still counts as a
// phone.
constexpr float kLargestPhoneInches = 6.5F;
constexpr Sdk::BannerSize kPhoneBanner{320, 50};
constexpr Sdk::BannerSize kTabletBanner{468, 60};

}  // namespace

// Portrait and square screens get an adaptive banner as wide as the screen, and landscape ones get
// one of two fixed sizes chosen by the diagonal in inches.
Sdk::BannerSize AdsManager::BannerSizeFor(const Sdk::ScreenMetrics& screen) {
  if (screen.height >= screen.width) {
    // A safe area width of 0 falls back to the full width. The pixels are then divided by the
    // device scale and cut to a whole number: 1080 pixels at scale 3 give a width of 360.
    const float width = screen.safeAreaWidth > 0 ? screen.safeAreaWidth : screen.width;
    return Sdk::BannerSize::Adaptive(static_cast<int>(width / screen.deviceScale));
  }
  // For example, 1600 by 1200 pixels have a diagonal of 2000. At 200 dpi that is 10 inches and
  // gives the tablet banner, at 400 dpi it is 5 inches and gives the phone banner.
  return std::hypot(screen.width, screen.height) / screen.dpi > kLargestPhoneInches ? kTabletBanner : kPhoneBanner;
}

void AdsManager::StartAdmob() {
  // The test units overwrite the manager's own configuration, because every later request, reloads
  // included, reads its unit from there. This has to come before Initialize, whose callback starts
  // the first loads.
  if (_adsConfig.usingTestAds) {
    _adsConfig.androidAppOpenAdID = ANDROIDAPPOPENTEST;
    _adsConfig.androidBannerID = ANDROIDBANNERIDTEST;
    _adsConfig.androidInterstitialID = ANDROIDINTERSTITIALIDTEST;
    _adsConfig.androidRewardID = ANDROIDREWARDIDTEST;
  }
  _admob.Initialize({.appId = _adsConfig.androidAppID, .pauseAppDuringAds = true}, lifetime().Guard([this] {
    _admobInitialized = true;
    RequestAppOpen();
    RequestBanner();
    RequestInterstitial();
    RequestRewarded();
  }));
}

void AdsManager::RequestAppOpen() {
  _admob.Load(AdFormat::AppOpen, _adsConfig.androidAppOpenAdID, lifetime().Guard([this](bool loaded) {
    if (!loaded) return;
    Log::Info("App open ad loaded");
    // The claim is asked for first, so it is used up even when the preference then keeps the
    // advert from showing. A failed load returns earlier and claims nothing.
    if (ClaimLaunchAd() && PlayerPreference::showInterstitialOnLaunch()) ShowAppOpenSoon();
    // Set after the claim, and whether or not the advert is going to be shown.
    showedInterstitialAdOnLaunch = true;
  }));
}

Task AdsManager::ShowAppOpenSoon() {
  co_await RealDelay(kAppOpenDelay);
  // The player may have left the main menu during the delay, so the view is checked again just
  // before showing.
  if (GameUtils::activeViewName == Views::MainMenu) _admob.Show(AdFormat::AppOpen, [](AdOutcome) {});
}

void AdsManager::RequestBanner() {
  _admob.LoadBanner(_adsConfig.androidBannerID, BannerSizeFor(_admob.screen()), lifetime().Guard([this](bool loaded) {
    _admobBannerLoaded = loaded;
    const ServiceScreens* screens = ServiceScreens::current();
    // A banner can finish loading while the main menu is up, where it must not stay visible. There
    // may be no service screens at all, hence the null check.
    if (loaded && screens != nullptr && screens->isMainMenuShowing()) HideBanner();
  }));
}

void AdsManager::RequestInterstitial() {
  // The result is ignored, since AdmobCanShow asks the network itself whether an advert is ready.
  // The callback captures nothing and so needs no lifetime guard.
  _admob.Load(AdFormat::Interstitial, _adsConfig.androidInterstitialID, [](bool) {});
}

void AdsManager::RequestRewarded() {
  _admob.Load(AdFormat::Rewarded, _adsConfig.androidRewardID, [](bool) {});
}

// The flag is tested first, so the network is not asked about adverts until its initialisation has
// called back.
bool AdsManager::AdmobCanShow(AdFormat format) const { return _admobInitialized && _admob.CanShow(format); }

void AdsManager::ShowAdmobInterstitial() {
  _admob.Show(AdFormat::Interstitial, lifetime().Guard([this](AdOutcome outcome) {
    // An advert that was shown is used up, so the next one is requested as soon as its outcome is
    // known.
    if (outcome != AdOutcome::FailedToShow) RequestInterstitial();
  }));
}

void AdsManager::ShowAdmobRewarded() {
  _admob.Show(AdFormat::Rewarded, lifetime().Guard([this](AdOutcome outcome) {
    // The callback is passed by reference so that ReportReward can clear it, which keeps a second
    // outcome from paying the same reward again.
    ReportReward(_rewardAdCallback, outcome, _adsConfig.rewardAdCoins);
    if (outcome != AdOutcome::FailedToShow) RequestRewarded();
  }));
}

}  // namespace Poker
