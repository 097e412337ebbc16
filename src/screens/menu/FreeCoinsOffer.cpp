#include "screens/menu/FreeCoinsOffer.h"

#include <fmt/core.h>

#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "screens/menu/MenuEffects.h"
#include "screens/shell/Guards.h"
#include "services/AdsManager.h"
#include "services/AnalyticsHelper.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

constexpr auto kAdvertDelay = 500ms;  // Lets the question's dialog close.

}  // namespace

void FreeCoinsOffer::Show() {
  MenuEffects::Click();
  if (!Guards::IsConnected(Guards::Probe::Reachability)) return;

  AdsManager& ads = *Facade::adsManager();
  if (!ads.rewardVideoReady()) {
    DialogBox::ShowToastMessage("No Ads to show.");
    ads.RequestRewardAds();
    return;
  }
  const auto onAnswer = [this](bool watch, bool /*cancelled*/) {
    if (watch) PlayAdvert();
  };
  DialogBox::ShowDialogBox("Free Coins", "View this Ad to receive 500 Coins.", "Watch", "Cancel", false,
                           _lifetime.Guard(onAnswer));
}

Task FreeCoinsOffer::PlayAdvert() {
  co_await RealDelay(kAdvertDelay);
  Facade::adsManager()->ShowRewardVideo(_lifetime.Guard([this](bool completed, int amount) {
    if (completed) Reward(amount);
  }));
}

// The coins come when their dialog goes. A dialog that is replaced or hidden by force never answers, so this also
// watches for its callback being dropped and for the screen being clear.
Task FreeCoinsOffer::Reward(int amount) {
  AnalyticsHelper::LogEvent("watch_video", {{"amount", amount}});
  _owed += amount;

  auto heldByDialog = std::make_shared<bool>();
  const std::weak_ptr<bool> dialog = heldByDialog;
  DialogBox::ShowDialogBox("Free Coins", fmt::format("You got {} Coins. Watch again to get more Coins.", amount), "OK",
                           false, _lifetime.Guard([this, held = std::move(heldByDialog)](bool, bool) { Settle(); }));

  do {
    co_await NextFrame();
  } while (_owed != 0 && !dialog.expired() && DialogBox::isShowingDialog());
  Settle();
}

void FreeCoinsOffer::Settle() {
  if (_owed != 0) PlayerPreference::AddCoins(std::exchange(_owed, 0));
}

}  // namespace Poker
