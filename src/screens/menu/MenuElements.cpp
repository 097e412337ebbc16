/*
 * Registers three screen classes by name, so it has to run before a layout that uses one of these
 * names is instantiated.
 */
#include "screens/menu/MenuElements.h"

#include "platform/ui/Layout.h"
#include "screens/menu/LoginScreenUIElement.h"
#include "screens/menu/MainMenuScreenElement.h"
#include "screens/menu/SignUpScreenUIElement.h"

namespace Poker {

void RegisterMenuElements() {
  UI::RegisterElement<MainMenuScreenElement>("MainMenuScreenElement");
  UI::RegisterElement<LoginScreenUIElement>("LoginScreenUIElement");
  UI::RegisterElement<SignUpScreenUIElement>("SignUpScreenUIElement");
}

}  // namespace Poker
