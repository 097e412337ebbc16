// The pill that pops up over a machine with the coins that a spin has paid, and stays until the next spin.
#pragma once

#include "platform/ui/Label.h"

namespace Poker {

class PrizeBadge final : public UI::Element {
 public:
  PrizeBadge();

  void Show(int coins);
  void Hide();

 private:
  UI::Label& _amount;
};

}  // namespace Poker
