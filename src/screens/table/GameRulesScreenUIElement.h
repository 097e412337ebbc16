// How to play. The text is all in layouts/GameRulesScreen.
#pragma once

#include "screens/shell/UIScreenElement.h"

namespace Poker {

class GameRulesScreenUIElement : public UIScreenElement {
 public:
  GameRulesScreenUIElement();

  void OnChildrenLoaded() override;
};

}  // namespace Poker
