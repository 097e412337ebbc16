// One tile of the coin store. A tap anywhere on it buys its pack.
#pragma once

#include <string>

#include "platform/ui/Label.h"

namespace Poker {

class IAPItem {
 public:
  explicit IAPItem(UI::Element& root);

  IAPItem& SetProperties(std::string sku, std::string sprite, std::string reward, std::string headerText);
  IAPItem& SetPrice(std::string price);
  const std::string& SKU() const { return _sku; }

 private:
  void OnClick();

  UI::Element& _icon;
  UI::Label& _button;
  UI::Label& _rewardLabel;
  UI::Label& _header;
  std::string _sku;
  Lifetime _lifetime;
};

}  // namespace Poker
