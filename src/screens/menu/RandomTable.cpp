#include "screens/menu/RandomTable.h"

#include "flow/GameManager.h"
#include "foundation/Facade.h"
#include "screens/shell/PokerUIElementsController.h"
#include "toolkit/DialogBox.h"

namespace Poker {

void JoinRandomTable(int smallBlind, int buyIn, RuleMode ruleMode) {
  Facade::pokerUIElementsController()->SubscribeAllGameEvents();
  // The overlay goes up first, so that a search that fails at once can take it down.
  DialogBox::ShowLoadingScreen("Joining Game. Please Wait.");
  Facade::gameManager()->PlayOnlineRandom(smallBlind, buyIn, ruleMode);
}

}  // namespace Poker
