// The four buttons with which the offline and the private-room panel choose a rule mode.
#pragma once

#include <functional>

#include "foundation/GameModes.h"
#include "platform/ui/Element.h"

namespace Poker {

// A Sit-and-Go is played at this many times the stakes that the menu offers for the other modes.
inline constexpr int kSitAndGoStakeFactor = 10;

class RuleModePicker {
 public:
  // Starts on Texas Hold'em. `onChosen` runs after each tap.
  explicit RuleModePicker(UI::Element& root, std::function<void()> onChosen = {});

  RuleMode ruleMode() const { return _ruleMode; }

 private:
  void SetGameRules(RuleMode rule);

  UI::Element& _root;
  RuleMode _ruleMode = RuleMode::TexasHoldEm;
  Lifetime _lifetime;
};

}  // namespace Poker
