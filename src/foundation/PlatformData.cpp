/*
 * Opens a store page by joining a store's address prefix to an application identifier; Android
 * goes by bundleID, the others by their own store ID.
 */
#include "foundation/PlatformData.h"

#include "platform/net/Http.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Settings.h"

namespace Poker {
namespace {

void OpenStorePage(const std::string& prefix, const std::string& identifier) {
  // Percent-encoding keeps characters such as & or # in the identifier from changing the meaning
  // of the address.
  if (!identifier.empty()) Application::OpenUrl(prefix + Net::Http::PercentEncode(identifier));
}

}  // namespace

void PlatformDataAndroid::VisitStore() const { VisitListing(bundleID); }

void PlatformDataAndroid::VisitListing(const std::string& applicationId) {
  OpenStorePage(Settings::Get().storeUrl + "/store/apps/details?id=", applicationId);
}

void PlatformDataIOS::VisitStore() const { OpenStorePage("https://apps.apple.com/app/id", iosStoreID); }

void PlatformDataUWP::VisitStore() const { OpenStorePage("ms-windows-store://pdp/?ProductId=", uwpStoreID); }

void PlatformDataMac::VisitStore() const { OpenStorePage("macappstore://apps.apple.com/app/id", macStoreID); }

}  // namespace Poker
