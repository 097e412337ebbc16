// The AppLovin network, which supplies only a banner.
#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/sdk/AdNetwork.h"

namespace Poker {

// Init has to be called once the component exists, as the constructor only stores the network.
class AppLovinController : public Component {
 public:
  explicit AppLovinController(Sdk::AdNetwork& network) : _network(network) {}

  void Init(const std::string& appLovinSDKKey, const std::string& appLovinBannerIDAndroid, bool useTestAds);
  void ShowBanner();
  void HideBanner();

  bool bannerAdLoaded() const { return _bannerAdLoaded; }

 private:
  void InitializeBannerAds();

  // Borrowed, so the network must outlive this component.
  Sdk::AdNetwork& _network;
  // Kept because the banner is loaded later, from the callback of Initialize.
  std::string _bannerAdID;
  bool _initialized = false;
  // Follows the result of the last load.
  bool _bannerAdLoaded = false;
};

}  // namespace Poker
