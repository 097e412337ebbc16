/*
 * Starts the network, loads one banner as soon as the start has called back, and shows or hides it
 * on request. Init must come first, since until its callback has run both ShowBanner and
 * HideBanner do nothing.
 */
#include "services/AppLovinController.h"

#include "platform/runtime/Settings.h"

namespace Poker {

void AppLovinController::Init(const std::string& appLovinSDKKey, const std::string& appLovinBannerIDAndroid,
                              bool useTestAds) {
  _bannerAdID = appLovinBannerIDAndroid;
  Sdk::AdNetworkOptions options{.appId = appLovinSDKKey};
  // Test adverts are obtained by naming the test devices. The banner id stays the same.
  if (useTestAds) options.testDeviceIds = Settings::Get().adTestDevices;
  _network.Initialize(options, lifetime().Guard([this] {
    InitializeBannerAds();
    _initialized = true;
  }));
}

void AppLovinController::InitializeBannerAds() {
  _network.LoadBanner(_bannerAdID, {}, lifetime().Guard([this](bool loaded) { _bannerAdLoaded = loaded; }));
}

void AppLovinController::ShowBanner() {
  // A request made before the banner has loaded is dropped, not remembered, so the caller has to
  // ask again later.
  if (_initialized && _bannerAdLoaded) _network.ShowBanner();
}

void AppLovinController::HideBanner() {
  if (_initialized) _network.HideBanner();
}

}  // namespace Poker
