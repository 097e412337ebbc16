/*
 * Copies the advert settings from the JSON into the preferences, reading each key on its own, so
 * that one bad value does not stop the others.
 */
#include "screens/shell/AdsPreferences.h"

#include "foundation/JSONHelper.h"
#include "foundation/PlayerPreference.h"

namespace Poker {
namespace {

template <class T>
T Read(const Json& data, const char* key) {
  T value{};
  try {
    JSONHelper::ReadField(data, key, value);
  } catch (const std::invalid_argument&) {
    // A fresh T, so that the result does not depend on what the failed read left in `value`.
    return T{};
  }
  return value;
}

}  // namespace

void ParseAdsConfig(const Json& data) {
  PlayerPreference::setAdmobPriority(Read<int>(data, "admobPriority"));
  PlayerPreference::setAdmobBannerPriority(Read<int>(data, "admobBannerPriority"));
  PlayerPreference::setShowBanner(Read<bool>(data, "showBanner"));
  PlayerPreference::setShowInterstial(Read<bool>(data, "showInterstial"));
  PlayerPreference::setUseAdaptiveBanner(Read<bool>(data, "useAdaptiveBanner"));
  PlayerPreference::setShowAdsInIos(Read<bool>(data, "showAdsInIos"));
}

}  // namespace Poker
