/*
 * Registers the element classes of the table screens with the UI under the names that layout
 * documents use, so a name changed here has to change in the layouts too, and registration has to
 * come before such a layout is instantiated.
 */
#include "screens/table/TableElements.h"

#include "platform/ui/Layout.h"
#include "screens/table/ChatScreenUIElement.h"
#include "screens/table/ExampleHand.h"
#include "screens/table/GamePlayScreenUIElement.h"
#include "screens/table/GameRulesScreenUIElement.h"
#include "screens/table/PauseScreenUIElement.h"

namespace Poker {

void RegisterTableElements() {
  UI::RegisterElement<GamePlayScreenUIElement>("GamePlayScreenUIElement");
  UI::RegisterElement<ChatScreenUIElement>("ChatScreenUIElement");
  UI::RegisterElement<PauseScreenUIElement>("PauseScreenUIElement");
  UI::RegisterElement<GameRulesScreenUIElement>("GameRulesScreenUIElement");
  UI::RegisterElement<ExampleHand>("ExampleHand");
}

}  // namespace Poker
