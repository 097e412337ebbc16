/*
 * Opens, closes and swaps the main screens, and answers which of them is visible. The toggles pair
 * each overlay with what belongs to it: the click sound, the room code, the settings panel or the
 * advert banner. Code elsewhere in the shell, such as the back key and the table events, goes
 * through these methods to keep those extras in step.
 */
#include "screens/shell/PokerUIElementsController.h"

#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/SoundManager.h"
#include "platform/ui/ScrollView.h"
#include "screens/menu/LoginScreenUIElement.h"
#include "screens/menu/MainMenuScreenElement.h"
#include "screens/table/ChatScreenUIElement.h"
#include "screens/table/GamePlayScreenUIElement.h"
#include "screens/table/GameRulesScreenUIElement.h"
#include "screens/table/PauseScreenUIElement.h"
#include "services/AdsManager.h"
#include "toolkit/DialogBox.h"

namespace Poker {

void PokerUIElementsController::ShowMainMenu(bool tween) {
  SoundManager::Play(AudioClips::ButtonClick);
  if (tween) {
    _mainMenuScreenElement.ShowScreen();
    _loginScreenElement.HideScreen();
  } else {
    // Without the tween the menu is put in place directly, and the login screen is left as it is.
    _mainMenuScreenElement.setVisible(true);
    _mainMenuScreenElement.setDisplayed(true);
  }
  _mainMenuScreenElement.RefreshSettingsPanel();
}

void PokerUIElementsController::ShowLoginScreen() {
  _loginScreenElement.ShowScreen();
  _loginScreenElement.Init();
}

void PokerUIElementsController::TogglePauseScreen(bool show) {
  SoundManager::Play(AudioClips::ButtonClick);
  if (show) {
    _pauseScreenUIElement.ShowScreen();
    // The pause panel gets the room code each time it opens, but displays it only in an online
    // game.
    _pauseScreenUIElement.ToggleShowRoomCode(GameUtils::roomCode, GameUtils::isOnlineGame());
    _pauseScreenUIElement.RefreshSettingsPanel();
  } else {
    _pauseScreenUIElement.HideScreen();
    _gamePlayScreenUIElement.ShowScreen();
  }
}

void PokerUIElementsController::ToggleChatScreen(bool show) {
  SoundManager::Play(AudioClips::ButtonClick);
  // While the action bar is up, it decides about the banner.
  const auto banner = [this](bool shown) {
    // Tested when the lambda runs, not when the chat is toggled. On closing that is after the
    // fade, so if the player's turn began meanwhile the banner is left alone.
    if (_gamePlayScreenUIElement.showingLocalPlayerControls()) return;
    if (shown) {
      Facade::adsManager()->ShowBanner();
    } else {
      Facade::adsManager()->HideBanner();
    }
  };
  if (show) {
    _chatScreenUIElement.ShowScreen();
    // The banner goes as soon as the chat starts to open; on closing, its return has to wait for
    // the fade.
    banner(false);
  } else {
    // No banner is shown over an open chat, and the chat counts as open until it has faded out.
    _chatScreenUIElement.HideScreen([banner] { banner(true); });
  }
}

void PokerUIElementsController::ShowGameRules() {
  SoundManager::Play(AudioClips::ButtonClick);
  _gameRulesScreenUIElement.ShowScreen();
  // The rules open at the top, even if they were scrolled down when last closed.
  _gameRulesScreenUIElement.Get<UI::ScrollView>().setScrollOffset(0);
}

void PokerUIElementsController::HideGameRules() {
  SoundManager::Play(AudioClips::ButtonClick);
  _gameRulesScreenUIElement.HideScreen();
  _mainMenuScreenElement.ShowScreen();
}

void PokerUIElementsController::ShowBlackOverlay(Seconds time, std::function<void()> onComplete) {
  // A toast still on screen is removed before the cover comes in.
  DialogBox::ForceHideToastMessage();
  _blackOverlayPanel.In(time, std::move(onComplete));
}

void PokerUIElementsController::HideBlackOverlay(Seconds time, std::function<void()> onComplete) {
  // The callback is handed on to the panel, as in ShowBlackOverlay; callers that need no follow-up
  // leave it out.
  _blackOverlayPanel.Out(time, std::move(onComplete));
}

void PokerUIElementsController::UpdateMainMenuProfileData() { _mainMenuScreenElement.UpdateMainMenuProfileData(); }

void PokerUIElementsController::CloseBetPanel() { _mainMenuScreenElement.CloseBetPanel(); }

void PokerUIElementsController::TogglePauseScreenAddFundsButton(bool show) {
  _pauseScreenUIElement.ToggleAddFundsButton(show);
}

void PokerUIElementsController::InitializeIAPItems(const std::vector<Sdk::StoreProduct>& products) {
  _mainMenuScreenElement.InitializeIAPItems(products);
}

const std::string& PokerUIElementsController::GetProfileSprite(int id) const {
  return Facade::assetCollection()->Avatar(id);
}

// Still true during the fade after HideScreen, as the visibility is the screen's own and not a
// flag kept here.
bool PokerUIElementsController::isChatWindowOpen() const { return _chatScreenUIElement.isVisible(); }

bool PokerUIElementsController::isShowingGameScene() const { return _gamePlayScreenUIElement.isVisible(); }

bool PokerUIElementsController::isShowingMainMenuScene() const { return _mainMenuScreenElement.isVisible(); }

bool PokerUIElementsController::isShowingBlackOverlay() const { return _blackOverlayPanel.isVisible(); }

}  // namespace Poker
