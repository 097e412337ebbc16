// The configuration of this build of the game, read once from assets/theme.json and never written at run time. It is
// reached through Facade::themeSettings().
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/AssetsCollection.h"
#include "foundation/PlatformData.h"

namespace Poker {

enum class ProductType { Consumable, NonConsumable, Subscription };

// One coin pack of the store.
struct IAPProduct {
  std::string androidSKU{};
  std::string iosSKU{};
  std::string description{};
  ProductType productType = ProductType::Consumable;
  int reward = 0;  // The coins shown on the tile.
  std::string icon{};

  const std::string& sku() const { return androidSKU; }
};

// Which advert networks are used, and the game's units at each.
struct AdsConfig {
  // The names of the build switches.
  static constexpr const char* USEENGINEADS = "USE_ENGINE_ADS";
  static constexpr const char* USEAPPLOVIN = "USE_APPLOVIN";
  static constexpr const char* USEADMOBADS = "USE_ADMOBADS";
  static constexpr const char* USEVUNGLE = "USE_VUNGLE";

  bool useAds = false;
  bool usingTestAds = false;
  int rewardAdCoins = 0;  // Granted for a rewarded advert watched to its end.

  bool enableAdmobAds = false;
  bool enableEngineAds = false;
  bool enableAppLovinAds = false;

  std::string androidAppID;
  std::string androidBannerID;
  std::string androidInterstitialID;
  std::string androidRewardID;
  std::string androidAppOpenAdID;
  std::string iosAppID;
  std::string iosBannerID;
  std::string iosInterstitialID;
  std::string iosRewardID;
  std::string iosAppOpenAdID;

  std::string engineAdAppIDAndroid;
  std::string engineAdAppIDiOS;

  std::string appLovinSDKKey;
  std::string appLovinBannerIDAndroid;
  std::string appLovinBannerIDiOS;

  bool useVungleAds = false;
  std::string vungleAppIDAndroid;
  std::string vungleBannerIDAndroid;
  std::string vungleInterstitialIDAndroid;
  std::string vungleRewardIDAndroid;
  std::string vungleAppOpenIDAndroid;
  std::string vungleAppIDiOS;
  std::string vungleBannerIDiOS;
  std::string vungleInterstitialIDiOS;
  std::string vungleRewardIDiOS;
  std::string vungleAppOpenIDiOS;
};

struct ThemeSettings {
  // The names of the build switches.
  static constexpr const char* USEONESIGNAL = "USE_PUSH";
  static constexpr const char* USELOGS = "USE_LOGS";
  static constexpr const char* USEIAP = "USE_IAP";

  // Reads assets/theme.json. Throws std::runtime_error, naming the key, when a value is missing or bad.
  static ThemeSettings Load();
  // The same for the text of such a file.
  static ThemeSettings Parse(std::string_view json);

  static constexpr bool UseIapIphone() { return false; }

  std::string metaData;
  AssetsCollection assetsCollection;
  int themeIndex = 0;              // This build's entry in the per-theme arrays of the remote configuration.
  int multiplayerGameVersion = 0;  // The player is asked to update when the remote version is greater.
  PlatformDataAndroid platformDataAndroid;
  PlatformDataIOS platformDataIOS;
  PlatformDataUWP platformDataWindows;
  PlatformDataMac platformDataMac;
  bool useOneSignal = false;
  std::string oneSignalID;
  std::string privacyPolicyURL;
  bool useIAPAndroid = false;
  std::vector<IAPProduct> iapProducts;
  AdsConfig adsConfig;
  bool useLogs = false;
};

}  // namespace Poker
