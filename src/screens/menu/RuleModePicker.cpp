/*
 * Ties the current rule mode to four named buttons: a tap stores the mode, redraws the buttons and
 * then tells the owner.
 */
#include "screens/menu/RuleModePicker.h"

#include <array>

#include "screens/menu/MenuEffects.h"

namespace Poker {
namespace {

struct ModeButton {
  const char* name;
  RuleMode rule;
};

constexpr std::array<ModeButton, 4> kButtons{{{"HoldemMode", RuleMode::TexasHoldEm},
                                              {"SitAndGoMode", RuleMode::SitAndGo},
                                              {"AllinOrFoldMode", RuleMode::FoldOrAllIn},
                                              {"OmahaMode", RuleMode::Omaha}}};

}  // namespace

RuleModePicker::RuleModePicker(UI::Element& root, std::function<void()> onChosen) : _root(root) {
  for (const ModeButton& button : kButtons) {
    root.Get(button.name).OnClick(_lifetime.Guard([this, rule = button.rule, onChosen](auto&) {
      // The mode is stored first, so that onChosen already reads the new one through ruleMode().
      SetGameRules(rule);
      if (onChosen) onChosen();
    }));
  }
  SetGameRules(RuleMode::TexasHoldEm);
}

void RuleModePicker::SetGameRules(RuleMode rule) {
  MenuEffects::Click();
  _ruleMode = rule;
  for (const ModeButton& button : kButtons) {
    // The class marks the buttons that are not chosen. Every button is set each time, so the
    // previous choice gets its mark back.
    _root.Get(button.name).EnableClass("private_game_deselected", button.rule != rule);
  }
}

}  // namespace Poker
