// The menu over a running table: resume, leave, rebuy, the sound switches and the room code. It does not stop the game.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "screens/shell/UIScreenElement.h"

namespace Poker {

class UISettingsPanel;

class PauseScreenUIElement : public UIScreenElement {
 public:
  PauseScreenUIElement();
  ~PauseScreenUIElement() override;

  void OnChildrenLoaded() override;

  // A Sit-and-Go table never shows its code.
  void ToggleShowRoomCode(const std::string& code, bool show);
  void ToggleAddFundsButton(bool show);
  void AddFunds();
  void RefreshSettingsPanel();

 private:
  UI::Element* _addFundsButton = nullptr;
  UI::Label* _roomCodeText = nullptr;
  std::unique_ptr<UISettingsPanel> _uiSettingsPanel;
};

}  // namespace Poker
