/*
 * Wires the buttons of the pause menu to the app shell and the game manager. Resuming and leaving
 * go through the shell, while a rebuy goes straight to the manager. The table screen decides when
 * the rebuy button shows.
 */
#include "screens/table/PauseScreenUIElement.h"

#include "flow/GameManager.h"
#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "screens/menu/UISettingsPanel.h"
#include "screens/shell/PokerUIElementsController.h"

namespace Poker {

PauseScreenUIElement::PauseScreenUIElement() : UIScreenElement(Views::PauseScreen) {}

// Defined here because the header only declares UISettingsPanel, and unique_ptr needs the complete
// type to delete it.
PauseScreenUIElement::~PauseScreenUIElement() = default;

void PauseScreenUIElement::OnChildrenLoaded() {
  const auto resume = [] { Facade::pokerUIElementsController()->TogglePauseScreen(false); };
  Get("TransparentPanel").OnClick(resume);
  Get("ResumeButton").OnClick(resume);
  Get("LeaveGameButton").OnClick([] { Facade::pokerUIElementsController()->LeaveGame(); });
  _addFundsButton = &Get("AddFundsButton");
  _addFundsButton->OnClick([this] { AddFunds(); });
  _roomCodeText = &Get<UI::Label>("RoomCodeText");
  _uiSettingsPanel = std::make_unique<UISettingsPanel>(Get("SoundControls"), /*isInPauseScreen=*/true);
}

void PauseScreenUIElement::ToggleShowRoomCode(const std::string& code, bool show) {
  _roomCodeText->setText("Room Code\n" + code);
  // Sit-and-Go overrides the caller's wish to show the code.
  _roomCodeText->setDisplayed(show && !GameUtils::IsSitAndGo());
}

void PauseScreenUIElement::ToggleAddFundsButton(bool show) { _addFundsButton->setDisplayed(show); }

void PauseScreenUIElement::AddFunds() {
  GameManager::instance->AddFundsFromUI();
  // Hidden right after the request, so a second press cannot follow.
  ToggleAddFundsButton(false);
}

void PauseScreenUIElement::RefreshSettingsPanel() { _uiSettingsPanel->RefreshUI(); }

}  // namespace Poker
