/*
 * Takes the player to a table and back: offline games, online and private rooms, failed joins and
 * leaving. Entering shows the table and may queue delayed steps; OnLeaveGame undoes this in a
 * fixed order and returns to the menu. Delayed steps that make sense only at the table share one
 * token, which leaving resets, while adverts run on the controller's own lifetime. The events must
 * be subscribed before a game starts, so that nothing raised during the start is missed.
 */
#include "screens/shell/PokerUIElementsController.h"

#include "flow/GameManager.h"
#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "foundation/SoundManager.h"
#include "online/NetworkController.h"
#include "online/PrivateLobbyController.h"
#include "platform/runtime/Task.h"
#include "screens/menu/MainMenuScreenElement.h"
#include "screens/shell/Guards.h"
#include "screens/table/ChatScreenUIElement.h"
#include "screens/table/GamePlayScreenUIElement.h"
#include "screens/table/PauseScreenUIElement.h"
#include "services/AdsManager.h"
#include "services/ComputerProfile.h"
#include "services/DeviceServices.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

constexpr int kOfflineSeats = 6;
constexpr int kOfflineBuyIn = 500;
constexpr int kOfflineSmallBlind = 5;
constexpr int kComputerPlayerCoins = 5000;

constexpr auto kLeaveDelay = 250ms;
constexpr auto kAdvertNotice = 1s;
constexpr auto kJoiningOverlayDelay = 1s;
constexpr auto kJoinedOverlayDelay = 2s;
constexpr auto kWaitingToast = 10s;

bool LobbyGameHasStarted() { return Facade::privateLobbyController()->gameAlreadyStartedInTheLobby; }

Core::PlayerDetail ComputerSeat(const AIPlayerProfile& profile) {
  return {.seatId = -1,
          .amount = kComputerPlayerCoins,
          .isAI = true,
          .pName = profile.playerName,
          .guestAvatarId = profile.avatarID,
          .isActive = true};
}

Core::PlayerDetail LocalSeat() {
  return {.amount = kOfflineBuyIn,
          .pName = PlayerPreference::playerName(),
          .guestAvatarId = PlayerPreference::avatarIndex(),
          .isActive = true};
}

}  // namespace

bool PokerUIElementsController::PlayOffline(RuleMode mode) {
  // Stops a second start while an offline game is set up or running. OnLeaveGame clears the flag
  // as its very last step.
  if (_playingOfflineGame) return false;
  SoundManager::Play(AudioClips::ButtonClick);
  // Checked before anything is changed, so a refusal leaves the menu, the flag and the
  // subscriptions as they were.
  if (!Guards::CanAfford(kOfflineBuyIn)) return false;
  _playingOfflineGame = true;
  // Has to come before StartOfflineMode, whose events would otherwise reach no screen.
  SubscribeAllGameEvents();
  ShowTable(true);

  const Core::PlayerDetail localSeat = LocalSeat();
  // The list starts with the local player's name and grows with each pick, so every choice is told
  // who is already there: the first sees one name, the second two.
  std::vector<std::string> names{localSeat.pName};
  std::vector<Core::PlayerDetail> computerPlayers(kOfflineSeats);
  for (Core::PlayerDetail& player : computerPlayers) {
    player = ComputerSeat(GetRandomAIProfile(false, names));
    names.push_back(player.pName);
  }
  Facade::gameManager()->StartOfflineMode(kOfflineSeats, mode, kOfflineBuyIn, kOfflineSmallBlind, localSeat,
                                          computerPlayers);
  return true;
}

void PokerUIElementsController::ShowTable(bool emptySeats) {
  _mainMenuScreenElement.HideScreen();
  _gamePlayScreenUIElement.ShowScreen();
  // Old occupants are cleared only on request. A table whose game is already under way must keep
  // its seats.
  if (emptySeats) _gamePlayScreenUIElement.ResetPlayers();
}

void PokerUIElementsController::OnJoinedOnlineGame(bool success, const std::string& message) {
  if (!success) {
    DialogBox::HideLoadingScreenWithoutCallback();
    // The menu comes back only once the alert is answered.
    DialogBox::ShowDialogBox("Alert", message, "OK", false,
                             [this](bool, bool) { _mainMenuScreenElement.ShowScreen(); });
    return;
  }
  ShowTable(!LobbyGameHasStarted());
  // Bound to the table steps, so leaving within the second also drops the loading screen that
  // would have followed.
  AfterAtTable(kJoiningOverlayDelay, [this] {
    // It is the start of the game that takes this overlay down, so it must not come after it.
    if (_gameStarted) return;
    // This loading screen can be cancelled, also by the back key. Its callback lifts the black
    // cover first and then leaves the table.
    DialogBox::ShowLoadingScreen("Joining Game. Please Wait.", true, [this] {
      HideBlackOverlay(kCoverFade);
      OnLeaveGame(true);
    });
  });
}

void PokerUIElementsController::OnCreatedPrivateRoom(bool success, const std::string& message) {
  DialogBox::HideLoadingScreenWithoutCallback();
  if (!success) {
    DialogBox::ShowDialogBox("Alert", message, "OK");
    return;
  }
  // The rule chosen for the room is applied to the table screen here, before it is shown.
  _gamePlayScreenUIElement.OnRuleModeChanged(GameUtils::tableRule.selectedRuleMode);
  ShowTable(!LobbyGameHasStarted());
  _gamePlayScreenUIElement.ShowToggleRoomCodeInScreen(true, message);
}

void PokerUIElementsController::OnJoinedPrivateRoom(bool success, const std::string& message) {
  if (!success) {
    DialogBox::HideLoadingScreenWithoutCallback();
    DialogBox::ShowDialogBox("Alert", message, "OK");
    _mainMenuScreenElement.ShowScreen();
    _gamePlayScreenUIElement.ResetPlayers();
    _gamePlayScreenUIElement.HideScreen();
    _mainMenuScreenElement.OnJoinRoomFailed();
    return;
  }
  // The loading screen stays for two more seconds while the table is set up behind it. Leaving
  // earlier drops this step, but OnLeaveGame hides the loading screen itself.
  AfterAtTable(kJoinedOverlayDelay, &DialogBox::HideLoadingScreenWithoutCallback);
  ShowTable(!LobbyGameHasStarted());
  _gamePlayScreenUIElement.ShowToggleRoomCodeInScreen(true, message);
  // The toast is held back when a dialog is already asking for attention.
  if (!DialogBox::isShowingDialog()) DialogBox::ShowToastMessage("Waiting...", kWaitingToast);
}

void PokerUIElementsController::OnFailedToLoadGame(const std::string& message) {
  // Drops a queued joining screen first, which would otherwise appear on top of the alert. Reset
  // leaves the token usable for the next table.
  _tableSteps.Reset();
  DialogBox::HideLoadingScreenWithoutCallback();
  Facade::gameManager()->OnManualDisconnect();
  if (DialogBox::isShowingDialog()) return;
  DialogBox::ShowDialogBox("Alert", message.empty() ? "Something went wrong." : message, "OK", false,
                           [this](bool, bool) { OnLeaveGame(true); });
}

void PokerUIElementsController::LeaveGame() {
  SoundManager::Play(AudioClips::ButtonClick);
  DialogBox::ForceHideToastMessage();
  DialogBox::ShowDialogBox("Alert", "Are you sure you want to quit?", "Quit", "Cancel", false, [this](bool quit, bool) {
    // Leaving waits a quarter of a second after the answer. Since the step hangs on the table
    // token, a table left by another way in the meantime is not left twice.
    if (quit) AfterAtTable(kLeaveDelay, [this] { OnLeaveGame(true); });
  });
}

void PokerUIElementsController::OnLeaveGame(bool goToMainMenu) {
  // The table choice goes back to its neutral state, so the next game does not inherit the rule,
  // the stakes or the online mode.
  GameUtils::tableRule = TableRule(RuleMode::None, 0, 0);
  GameUtils::selectedGameMode = GameMode::Offline;
  _gameStarted = false;
  _tableSteps.Reset();
  DialogBox::ForceHideToastMessage();
  DialogBox::HideLoadingScreenWithoutCallback();
  // Done before the disconnect below, so that events raised while the game is torn down no longer
  // reach the table screen.
  UnsubscribeAllGameEvents();
  // The event that would lift the cover is not heard any more.
  if (_screenBlanked) OnToggleBlankScreen(false);

  Facade::gameManager()->OnManualDisconnect();
  UnSubscribeForceStartGameEvent();
  // Seats and table are cleared while the table screen is still up; ReturnToMainMenu hides it
  // afterwards.
  _gamePlayScreenUIElement.ResetPlayers();
  _gamePlayScreenUIElement.CleanTable();
  _pauseScreenUIElement.HideScreen();
  if (goToMainMenu) ReturnToMainMenu();
  _playingOfflineGame = false;
}

void PokerUIElementsController::ReturnToMainMenu() {
  // An advert that is not ready is skipped, along with its notice and delay. Nothing needs to
  // follow it, hence the null step; the menu is set up meanwhile.
  if (Facade::adsManager()->interstitialAdReady()) ShowInterstitialThen(nullptr);
  _gamePlayScreenUIElement.HideScreen();
  _chatScreenUIElement.ClearAndResetChatPanel();
  _chatScreenUIElement.HideScreen();
  _mainMenuScreenElement.ShowScreen();
  _mainMenuScreenElement.onRecreatePlayOffileCreationFlag = false;
  _mainMenuScreenElement.showingPrivateGamePanel = false;
  _mainMenuScreenElement.showingSelectOfflineGameModePanel = false;
  _mainMenuScreenElement.ScrollTo(0);
  // A finished game leaves assets nobody uses, so this is a good moment to release memory.
  OnLowMemory();
}

void PokerUIElementsController::ShowInterstitialThen(std::function<void()> next) {
  DialogBox::ShowLoadingScreen("Showing Video Ad...");
  // Uses After and not AfterAtTable, as an advert is also shown from the menu and has nothing to
  // do with the table token.
  After(kAdvertNotice, [next = std::move(next)] {
    Facade::adsManager()->ShowInterstitial(false);
    DialogBox::HideLoadingScreenWithoutCallback();
    // The step may be null. It runs as soon as ShowInterstitial returns and the loading screen is
    // hidden.
    if (next) next();
  });
}

void PokerUIElementsController::AfterAtTable(Seconds delay, std::function<void()> step) const {
  // For steps that must not outlive the visit to the table: OnLeaveGame and OnFailedToLoadGame
  // drop whatever is still waiting.
  CallAfter(delay, _tableSteps, std::move(step), TimeBase::Unscaled);
}

void PokerUIElementsController::OnResetPlayers() { _gamePlayScreenUIElement.ResetPlayers(); }

void PokerUIElementsController::OnManualDisconnect() { _gamePlayScreenUIElement.OnManualDisconnect(); }

void PokerUIElementsController::SubscribeForceStartGameEvent() {
  // Clears earlier subscriptions, so repeated calls do not double them, and hides the button until
  // the game reports that it can start.
  UnSubscribeForceStartGameEvent();
  _startButtonEvents +=
      GameManager::onCanStartPrivateGame.Subscribe(this, &PokerUIElementsController::OnCanStartPrivateGame);
  _startButtonEvents += GameManager::onCantStartAPrivateGameAnymore.Subscribe(
      this, &PokerUIElementsController::OnCantStartAPrivateGameAnymore);
}

void PokerUIElementsController::OnCanStartPrivateGame(int /*count*/) {
  _gamePlayScreenUIElement.ShowStartPrivatGameButton();
}

void PokerUIElementsController::OnCantStartAPrivateGameAnymore() {
  _gamePlayScreenUIElement.HideStartPrivateGameButton();
}

void PokerUIElementsController::UnSubscribeForceStartGameEvent() {
  _startButtonEvents.Clear();
  _gamePlayScreenUIElement.HideStartPrivateGameButton();
}

AIPlayerProfile PokerUIElementsController::GetRandomAIProfile(bool /*forOnline*/,
                                                              std::span<const std::string> namesAtTable) {
  // The choice depends only on the names passed in; the online flag makes no difference.
  return RandomComputerProfile(namesAtTable);
}

void PokerUIElementsController::ReturnRandomAIProfile(std::string playerName, int avatarID, bool forOnline) {
  (forOnline ? _onlinePlayerProfilesToUse : _aiPlayerProfilesToUse).push_back({std::move(playerName), avatarID});
}

void PokerUIElementsController::ResetAIProfiles() {
  // Both pools are overwritten, so profiles handed back earlier do not pile up.
  _aiPlayerProfilesToUse = Facade::assetCollection()->aiPlayerProfiles;
  _onlinePlayerProfilesToUse = Facade::assetCollection()->onlineAIPlayerProfiles;
}

std::string PokerUIElementsController::GetRandomPlayerName() const { return DeviceServices::GetRandomName(); }

}  // namespace Poker
