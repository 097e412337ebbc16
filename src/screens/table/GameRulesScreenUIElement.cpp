/*
 * Connects the close button of the rules screen to the app shell, which does the hiding; the
 * screen keeps no state.
 */
#include "screens/table/GameRulesScreenUIElement.h"

#include "foundation/Facade.h"
#include "screens/shell/PokerUIElementsController.h"

namespace Poker {

GameRulesScreenUIElement::GameRulesScreenUIElement() : UIScreenElement(Views::GameRulesScreen) {}

void GameRulesScreenUIElement::OnChildrenLoaded() {
  Get("CloseButton").OnClick([] { Facade::pokerUIElementsController()->HideGameRules(); });
}

}  // namespace Poker
