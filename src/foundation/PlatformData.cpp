#include "foundation/PlatformData.h"

#include "platform/net/Http.h"
#include "platform/runtime/Application.h"

namespace Poker {
namespace {

void OpenStorePage(const char* prefix, const std::string& identifier) {
  if (!identifier.empty()) Application::OpenUrl(prefix + Net::Http::PercentEncode(identifier));
}

}  // namespace

void PlatformDataAndroid::VisitStore() const {
  OpenStorePage("https://play.google.com/store/apps/details?id=", bundleID);
}

void PlatformDataIOS::VisitStore() const { OpenStorePage("https://apps.apple.com/app/id", iosStoreID); }

void PlatformDataUWP::VisitStore() const { OpenStorePage("ms-windows-store://pdp/?ProductId=", uwpStoreID); }

void PlatformDataMac::VisitStore() const { OpenStorePage("macappstore://apps.apple.com/app/id", macStoreID); }

}  // namespace Poker
