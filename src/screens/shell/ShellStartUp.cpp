/*
 * Brings the app from creation to a usable main menu and ties the shell to the app's life cycle.
 * OnCreate prepares the device settings and screens, then Start probes the connection, logs in and
 * waits for two separate answers: the login itself and the fetched game data. Each opens its own
 * part of the menu, and a failure at any of these stages ends in an alert that quits. The delay
 * helper used across the shell is here too.
 */
#include "screens/shell/PokerUIElementsController.h"

#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/JSONHelper.h"
#include "foundation/PlayerPreference.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"
#include "screens/menu/LoginScreenUIElement.h"
#include "screens/menu/MainMenuScreenElement.h"
#include "screens/menu/SignUpScreenUIElement.h"
#include "screens/shell/AdsPreferences.h"
#include "screens/shell/RewardClocks.h"
#include "screens/table/ChatScreenUIElement.h"
#include "screens/table/GamePlayScreenUIElement.h"
#include "screens/table/GameRulesScreenUIElement.h"
#include "screens/table/PauseScreenUIElement.h"
#include "services/DeviceServices.h"
#include "services/UGSManager.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

constexpr int kFrameRate = 60;
constexpr float kHapticsLevel = 0.2F;
constexpr auto kMemoryReleaseInterval = 30s;
constexpr auto kProbeTimeout = 20s;
constexpr auto kNoConnectionDelay = 2s;
constexpr auto kRatingDelay = 3s;

// There is no retry: any answer quits.
void ShowFatalAlert(const std::string& text) {
  DialogBox::ShowDialogBox("Alert", text, "OK", false, [](bool, bool) { Application::Quit(); });
}

}  // namespace

// The screens are looked up once, here, so the element tree must already hold them when the
// controller is built.
PokerUIElementsController::PokerUIElementsController(UI::Element& screens, RewardClocks& rewardClocks)
    : _signUpScreenUIElement(screens.Get<SignUpScreenUIElement>()),
      _mainMenuScreenElement(screens.Get<MainMenuScreenElement>()),
      _loginScreenElement(screens.Get<LoginScreenUIElement>()),
      _gameRulesScreenUIElement(screens.Get<GameRulesScreenUIElement>()),
      _gamePlayScreenUIElement(screens.Get<GamePlayScreenUIElement>()),
      _chatScreenUIElement(screens.Get<ChatScreenUIElement>()),
      _pauseScreenUIElement(screens.Get<PauseScreenUIElement>()),
      _blackOverlayPanel(screens.Get("BlackPanel")),
      _rewardClocks(rewardClocks) {}

void PokerUIElementsController::OnCreate() {
  Application::KeepScreenAwake(true);
  Application::targetFrameRate = kFrameRate;
  Application::runInBackground = true;
  DeviceServices::InitializeHaptics(kHapticsLevel, PlayerPreference::isVibrationEnabled());
  // The profile pools are filled from the asset collection before a game can hand a profile back
  // to them.
  ResetAIProfiles();
  Facade::CachePokerUIElementsController(this);

  // The sign-up screen is not touched here. It is hidden only after the connection probe or the
  // login succeeds.
  _pauseScreenUIElement.HideScreen();
  _chatScreenUIElement.HideScreen();
  _loginScreenElement.HideScreen();
  _gamePlayScreenUIElement.HideScreen();
  _gameRulesScreenUIElement.HideScreen();
  _mainMenuScreenElement.ShowScreen();
  HideBlackOverlay(kCoverFade);
}

void PokerUIElementsController::OnEnable() { SubscribeLastingEvents(); }

void PokerUIElementsController::OnDisable() {
  // Both groups go. OnEnable restores only the lasting one; the events of a game return with the
  // next SubscribeAllGameEvents.
  UnsubscribeAllGameEvents();
  _lastingEvents.Clear();
}

void PokerUIElementsController::OnDestroy() {
  _startButtonEvents.Clear();
  // Steps queued with AfterAtTable hang on this token and not on lifetime(), so they have to be
  // cancelled by hand.
  _tableSteps.Cancel();
  // Takes back the pointer stored in OnCreate, so that the facade does not keep the address of a
  // destroyed object.
  Facade::CachePokerUIElementsController(nullptr);
}

void PokerUIElementsController::OnApplicationPause(bool paused) {
  // The app may be ended while in the background without a further call, so a pending advert
  // reward is settled on the way out, as it is on quitting.
  if (paused) _mainMenuScreenElement.SettleAdvertReward();
}

void PokerUIElementsController::OnApplicationQuit() { _mainMenuScreenElement.SettleAdvertReward(); }

void PokerUIElementsController::Start() {
  // The first release comes after 30 seconds and then one every 30 seconds, in unscaled time, so a
  // paused game does not hold it up.
  CallRepeating(
      kMemoryReleaseInterval, kMemoryReleaseInterval, lifetime(), [this] { OnLowMemory(); }, TimeBase::Unscaled);

  const auto onProbed = [this](bool connected) {
    if (connected) {
      _signUpScreenUIElement.HideScreen();
      Login();
      return;
    }
    After(kNoConnectionDelay, [] {
      // The loading screen has to go before the alert, or it would stay up with it. The variant
      // without callback is used because the player did not cancel anything.
      DialogBox::HideLoadingScreenWithoutCallback();
      ShowFatalAlert("Please check your internet connection.");
    });
  };
  GameUtils::CheckInternetConnection(onProbed, kProbeTimeout);
}

void PokerUIElementsController::Login() {
  // Both answers may arrive after this object is gone, so each callback is guarded by its lifetime
  // before it touches any member.
  Facade::ugs()->Login(
      lifetime().Guard([this](bool success, const std::string& /*accountID*/, int coins) { OnLogin(success, coins); }),
      lifetime().Guard([this](bool success) { OnFetchedGameData(success); }));
}

void PokerUIElementsController::OnLogin(bool success, int coins) {
  if (!success) {
    ShowFatalAlert("Something went wrong.");
    return;
  }
  _signUpScreenUIElement.HideScreen();
  // The menu is initialised before the coins are written into it.
  _mainMenuScreenElement.Init();
  _mainMenuScreenElement.UpdateMainMenuCoins(coins);
  // Rate gives way to any dialog that is open when the three seconds are over.
  After(kRatingDelay, [this] { Rate(); });
}

void PokerUIElementsController::OnFetchedGameData(bool success) {
  Log::Info("OnFetchedGameData success {}", success);
  if (!success) {
    ShowFatalAlert("Could not fetch the latest data.");
    return;
  }
  _mainMenuScreenElement.CreateTableBetView();
  // The adverts' settings come from the remote configuration, so they can be read only once the
  // fetch has succeeded.
  ParseAdsConfig(Facade::ugs()->GetConfigData(GameUtils::TD_ADSCONFIG));
  _rewardClocks.StartClocks();
}

void PokerUIElementsController::OnLogout() {
  _signUpScreenUIElement.ShowScreen();
  _loginScreenElement.HideScreen();
}

void PokerUIElementsController::OnLowMemory() { Application::ReleaseUnusedMemory(); }

void PokerUIElementsController::QuitNow() { Application::Quit(); }

std::string PokerUIElementsController::accountID() const { return Facade::ugs()->accountID(); }

void PokerUIElementsController::OnPotWon(int amount) { Facade::ugs()->OnPotWon(amount); }

void PokerUIElementsController::OnPlayedGameStat() { Facade::ugs()->OnPlayedGameStat(); }

void PokerUIElementsController::After(Seconds delay, std::function<void()> step) const {
  // The step is bound to this object's lifetime, so it may capture this. Unscaled time lets it run
  // even while the game's time is stopped.
  CallAfter(delay, lifetime(), std::move(step), TimeBase::Unscaled);
}

}  // namespace Poker
