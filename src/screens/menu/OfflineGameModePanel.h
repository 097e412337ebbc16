// The menu's panel that starts a table against computer players.
#pragma once

#include "screens/menu/RuleModePicker.h"

namespace Poker {

class OfflineGameModePanel {
 public:
  explicit OfflineGameModePanel(UI::Element& root);

  // For each time the panel opens.
  void Init();

 private:
  void PlayGame() const;

  RuleModePicker _modes;
  UI::Element& _createGameButton;
  Lifetime _lifetime;
};

}  // namespace Poker
