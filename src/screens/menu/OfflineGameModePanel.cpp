/*
 * Starts an offline game in the mode picked on its panel. Init draws the eye to the play button
 * with a pulse, and a tap on that button reads the mode from the picker at that moment, so the
 * panel keeps no copy of it.
 */
#include "screens/menu/OfflineGameModePanel.h"

#include "foundation/Facade.h"
#include "screens/menu/MenuEffects.h"
#include "screens/shell/Guards.h"
#include "screens/shell/PokerUIElementsController.h"

namespace Poker {
namespace {

constexpr float kPulsePeak = 1.2F;
constexpr auto kPulseDelay = 250ms;

}  // namespace

OfflineGameModePanel::OfflineGameModePanel(UI::Element& root)
    : _modes(root), _createGameButton(root.Get("PlayOfflineButton")) {
  // The handler uses this panel, so it is wrapped in a guard from the panel's own _lifetime.
  _createGameButton.OnClick(_lifetime.Guard([this](auto&) { PlayGame(); }));
}

void OfflineGameModePanel::Init() { MenuEffects::Pulse(_createGameButton, kPulsePeak, kPulseDelay); }

void OfflineGameModePanel::PlayGame() const {
  MenuEffects::Click();
  if (Guards::IsConfigured()) Facade::pokerUIElementsController()->PlayOffline(_modes.ruleMode());
}

}  // namespace Poker
