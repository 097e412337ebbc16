/*
 * Turns the back key into the one step that fits what is on screen. An open dialog or loading
 * screen is closed first, and only when neither is up, and no reward panel is showing, does the
 * current view decide through GoBack. The outermost views lead past an advert to a question about
 * quitting.
 */
#include "screens/shell/PokerUIElementsController.h"

#include "foundation/GameUtils.h"
#include "screens/menu/LoginScreenUIElement.h"
#include "screens/menu/MainMenuScreenElement.h"
#include "screens/table/ChatScreenUIElement.h"
#include "screens/table/GamePlayScreenUIElement.h"
#include "screens/table/GameRulesScreenUIElement.h"
#include "screens/table/PauseScreenUIElement.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

constexpr auto kBackKeyLock = 1s;
constexpr auto kQuitDelay = 500ms;

}  // namespace

void PokerUIElementsController::OnBackKey() {
  // The first press is handled and starts the lock. Presses in the following second are dropped,
  // so one that closes a dialog cannot also leave the view beneath it.
  if (_escapeLocked.isRunning()) return;
  _escapeLocked.Start(
      kBackKeyLock, [] {}, TimeBase::Unscaled);

  if (DialogBox::isShowingDialog()) {
    DialogBox::ForceHideDialogBox();
  } else if (DialogBox::isShowingLoadingScreen()) {
    DialogBox::HideCancellableLoadingScreenWithCallback();
  } else if (!_gamePlayScreenUIElement.showingSitAndGoRewardPanel()) {
    GoBack();
  }
}

void PokerUIElementsController::GoBack() {
  // A view without a case here ignores the key.
  switch (GameUtils::activeViewName) {
    case Views::SignUpScreen:
    case Views::MainMenu:
      ShowInterstitialThen([this] { AskToQuit(); });
      break;
    case Views::LoginScreen:
      _loginScreenElement.GoBackToMainMenu();
      break;
    case Views::GameRulesScreen:
      _gameRulesScreenUIElement.HideScreen();
      _mainMenuScreenElement.ShowScreen();
      break;
    case Views::GameScene:
      TogglePauseScreen(true);
      break;
    case Views::ChatScreen:
      _chatScreenUIElement.HideScreen();
      _gamePlayScreenUIElement.ShowScreen();
      break;
    case Views::PauseScreen:
      _pauseScreenUIElement.HideScreen();
      // The pause screen's room code is switched off along with it; TogglePauseScreen decides
      // afresh on the next opening.
      _pauseScreenUIElement.ToggleShowRoomCode(GameUtils::roomCode, false);
      _gamePlayScreenUIElement.ShowScreen();
      break;
  }
}

void PokerUIElementsController::AskToQuit() {
  DialogBox::ShowDialogBox("Alert", "Are you sure you want to quit?", "Yes", "No", false, [this](bool yes, bool) {
    if (yes) After(kQuitDelay, [this] { QuitNow(); });
  });
}

}  // namespace Poker
