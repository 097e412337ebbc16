/*
 * Wires the lobby's top bar, footer and layout events, and shows the player's profile and coins.
 * OnChildrenLoaded looks the elements up and caches pointers to several of them, so the update
 * methods rely on it having run. A layout change closes the panels and rewrites the balance from
 * PlayerPreference, while OnCoinsUpdated counts the label from the old value to the new one and
 * plays a sprite animation beside it. A single tween member holds the running count, so a new
 * update can stop the one before.
 */
#include "screens/menu/MainMenuScreenElement.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "foundation/SoundManager.h"
#include "platform/runtime/Application.h"
#include "platform/ui/ScrollView.h"
#include "screens/menu/MenuEffects.h"
#include "screens/shell/Guards.h"
#include "screens/shell/Invitation.h"
#include "screens/shell/PokerUIElementsController.h"
#include "services/AdsManager.h"
#include "services/UGSManager.h"
#include "toolkit/DialogBox.h"
#include "toolkit/SpriteAnimator.h"

namespace Poker {
namespace {

using namespace Guards;

constexpr auto kCoinsCountTime = 1s;
constexpr float kCoinsAnimationFps = 30;
constexpr auto kShareLockTime = 1s;
constexpr float kClosedLobbyHeight = 1152;  // The tiles and the footer, and the margin above the logo.
constexpr float kSmallestLogoHeight = 136;

// The logo takes the room that a tall screen has to spare, so the closed menu still needs no scrolling.
void FitLogo(UI::Element& logo, float lobbyHeight) {
  // A lobby 1400 high leaves 248 to spare, so the logo shows at that height. One 1200 high leaves
  // 48, below the minimum of 136, so the logo is hidden.
  const float spare = lobbyHeight - kClosedLobbyHeight;
  logo.setDisplayed(spare >= kSmallestLogoHeight);
  // The lower bound keeps the height positive even when the lobby is shorter than the closed menu
  // and the spare room is negative.
  logo.style().setHeight(std::max(spare, kSmallestLogoHeight));
}

}  // namespace

MainMenuScreenElement::MainMenuScreenElement() : UIScreenElement(Views::MainMenu) {}

void MainMenuScreenElement::OnChildrenLoaded() {
  _mainMenuScrollView = &Get<UI::ScrollView>("MainMenuScrollView");
  BindTopBar();
  BindPanels();
  BindTables();
  BindFooter();
  Get("WatchVideoButton").OnClick([this] { _freeCoinsOffer.Show(); });
  // The debug buttons are optional: Find gives a pointer to test, so a layout without them still
  // loads.
  if (UI::Element* add = Find("DebugAddCoins")) add->OnClick(&UGSManager::AddDebugCoins);
  if (UI::Element* subtract = Find("DebugSubtractCoins")) subtract->OnClick(&UGSManager::SubtractDebugCoins);

  On<UI::GeometryChangedEvent>([this] { LayoutChanged(); });
  // Listens on the scroll view and not on the screen, because the logo is fitted to the height
  // that the scroll view itself receives.
  _mainMenuScrollView->On<UI::GeometryChangedEvent>(
      [this](const UI::GeometryChangedEvent& event) { FitLogo(Get("LobbyLogo"), event.newRect.height); });
}

void MainMenuScreenElement::BindTopBar() {
  UI::Element& profile = Get("PlayerProfile");
  _profilePhoto = &profile.Get("ProfilePhoto");
  _playerName = &profile.Get<UI::Label>("PlayerName");
  profile.Get("ChangePhotoButton").OnClick(&OpenProfile);

  UI::Element& coinsButton = Get("CoinsButton");
  _coinsLabel = &coinsButton.Get<UI::Label>("CoinsLabel");
  _coinsAnimation = &coinsButton.Get<SpriteAnimator>("CoinsAnimation");
  coinsButton.OnClick([this] { ToggleShowStore(); });

  Get("SettingsButton").OnClick([this] { ToggleSettingsPanel(); });
}

void MainMenuScreenElement::BindFooter() {
  Get("GameRulesButton").OnClick([] { Facade::pokerUIElementsController()->ShowGameRules(); });
  Get("ShareButton").OnClick([this] { ShareGame(); });

  const ThemeSettings& theme = *Facade::themeSettings();
  UI::Element& footer = Get("BottomSafeArea");
  footer.Get<UI::Label>("GameVersion").setText("Game Version: " + theme.platformDataAndroid.version);

  auto& privacyLink = footer.Get<UI::Label>("PrivacyPolicyLink");
  privacyLink.setText("<u>Privacy Policy</u>");
  // Without an address the link is hidden and gets no handler. Otherwise the address is captured
  // by value, so a later click does not read the theme settings again.
  if (theme.privacyPolicyURL.empty()) {
    privacyLink.setDisplayed(false);
  } else {
    privacyLink.OnClick([url = theme.privacyPolicyURL] { Application::OpenUrl(url); });
  }
}

// Runs at the first layout, each time the menu is displayed again, and when its size changes.
void MainMenuScreenElement::LayoutChanged() {
  HidePanels();
  UpdateMainMenuCoins(PlayerPreference::coins());
  // Hidden here whether or not the animation's completion callback, which otherwise does it, has
  // run.
  _coinsAnimation->setDisplayed(false);
}

void MainMenuScreenElement::ShowScreen(Action onComplete) {
  UIScreenElement::ShowScreen(std::move(onComplete));
  // The ads manager may be null, and the banner step is then skipped.
  if (AdsManager* ads = Facade::adsManager()) ads->HideBanner();
}

void MainMenuScreenElement::Init() {
  UpdateMainMenuProfileData();
  DialogBox::HideLoadingScreenWithoutCallback();
}

void MainMenuScreenElement::UpdateMainMenuProfileData() {
  _playerName->setText(PlayerPreference::playerName());
  _profilePhoto->style().setBackgroundImage(
      Facade::pokerUIElementsController()->GetProfileSprite(PlayerPreference::avatarIndex()));
}

void MainMenuScreenElement::UpdateMainMenuCoins(int coins) { _coinsLabel->setText(fmt::format("Coins: {}", coins)); }

void MainMenuScreenElement::OnCoinsUpdated(int oldValue, int newValue) {
  SoundManager::Play(AudioClips::ChipSound);
  // Stops a count still in progress, since two tweens writing the same label would make it jump
  // between two balances.
  _coinsTween.Kill();
  // The tween works in doubles and the label in whole coins, so a step at 149.7 shows as 149.
  _coinsTween = Animate({.from = static_cast<double>(oldValue),
                         .to = static_cast<double>(newValue),
                         .duration = kCoinsCountTime,
                         .onUpdate = [this](double coins) { UpdateMainMenuCoins(static_cast<int>(coins)); }});
  // An unchanged balance still gets the sound and a fresh count, but no sprites, as there is
  // neither a gain nor a loss to show.
  if (oldValue == newValue) return;

  const AssetsCollection& assets = *Facade::assetCollection();
  // The element is displayed just for the run: the start callback shows it and the completion
  // callback hides it, which is why the animation must not loop.
  _coinsAnimation->Play((newValue > oldValue ? assets.coinsAddAnimation : assets.coinsSubtractAnimation).sprites,
                        {.fps = kCoinsAnimationFps,
                         .delay = 1ms,
                         .loopAnimation = false,
                         .callbackOnComplete = [this] { _coinsAnimation->setDisplayed(false); },
                         .callbackOnStart = [this] { _coinsAnimation->setDisplayed(true); }});
}

void MainMenuScreenElement::RefreshSettingsPanel() {
  // The panel is held in an optional, and a refresh does nothing while that is empty.
  if (_uiSettingsPanel) _uiSettingsPanel->RefreshUI();
}

// Precondition: _privateGamePanel already holds a panel, as the optional is not tested here.
void MainMenuScreenElement::OnJoinRoomFailed() { _privateGamePanel->OnJoinRoomFailed(); }

void MainMenuScreenElement::OpenProfile() {
  MenuEffects::Click();
  if (IsConnected(Probe::Full) && IsConfigured()) Facade::pokerUIElementsController()->ShowLoginScreen();
}

void MainMenuScreenElement::ShareGame() {
  // Sets the lock and reads its former state in one step. The first tap reads false and goes on;
  // further taps within the second read true and return without a click sound.
  if (std::exchange(_clickedOnShareButton, true)) return;
  // Released by the timer and not by the end of sharing, so the button also recovers when the
  // connection check below refuses.
  Schedule(kShareLockTime, [this] { _clickedOnShareButton = false; });
  MenuEffects::Click();
  if (!IsConnected(Probe::Full, Notice::ToastInPlaceOfOverlay)) return;

  const std::string& product = Facade::themeSettings()->platformDataAndroid.gameTitle;
  const std::string message =
      fmt::format("Hi there,\nI want to play {} with you! \n Please download and install the game.\n{}\n\nThanks.",
                  product, PlayerPreference::shareUrlAvailablePlatformsMessage());
  ShareInvitation(message);
}

}  // namespace Poker
