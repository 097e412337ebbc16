/*
 * Wires the login button to the shell's Login once the screen's children are loaded.
 */
#include "screens/menu/SignUpScreenUIElement.h"

#include "foundation/Facade.h"
#include "screens/shell/PokerUIElementsController.h"

namespace Poker {

void SignUpScreenUIElement::OnChildrenLoaded() {
  Get("LoginButton").OnClick([] { Facade::pokerUIElementsController()->Login(); });
}

}  // namespace Poker
