/*
 * Fills in one store tile and turns a tap on it into a purchase. SetProperties keeps the sku that
 * OnClick later hands to the purchase controller, so it has to run before a tap can buy the right
 * pack, while SetPrice may follow whenever a price is known.
 */
#include "screens/menu/IAPItem.h"

#include "foundation/Facade.h"
#include "screens/menu/MenuEffects.h"
#include "services/AnalyticsHelper.h"
#include "services/IAPController.h"
#include "services/UGSManager.h"
#include "toolkit/DialogBox.h"

namespace Poker {

IAPItem::IAPItem(UI::Element& root)
    : _icon(root.Get("Icon")),
      _button(root.Get<UI::Label>("Button")),
      _rewardLabel(root.Get<UI::Label>("Label")),
      _header(root.Get<UI::Label>("Name")) {
  root.OnClick(_lifetime.Guard([this](auto&) { OnClick(); }));
}

IAPItem& IAPItem::SetProperties(std::string sku, std::string sprite, std::string reward, std::string headerText) {
  _sku = std::move(sku);
  _icon.style().setBackgroundImage(std::move(sprite));
  _header.setText(std::move(headerText));
  _rewardLabel.setText(std::move(reward));
  return *this;
}

IAPItem& IAPItem::SetPrice(std::string price) {
  _button.setText(std::move(price));
  return *this;
}

void IAPItem::OnClick() {
  MenuEffects::Click();
  DialogBox::ShowLoadingScreen("Please wait.");
  const auto onComplete = [this](bool success) {
    // Only a purchase that went through is logged, with the reward and price as the tile shows
    // them, but the loading screen goes either way.
    if (success) {
      AnalyticsHelper::LogEvent("iap_buy", {{"iap_reward", _rewardLabel.text()}, {"iap_cost", _button.text()}});
    }
    DialogBox::HideLoadingScreenWithoutCallback();
  };
  Facade::iapController()->Buy(_sku, _lifetime.Guard(onComplete));
}

}  // namespace Poker
