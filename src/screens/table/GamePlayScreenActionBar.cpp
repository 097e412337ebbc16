// The turn, the local player's action buttons and raise control, and the private host's start button. The advert banner
// shares their strip of the screen, so it goes whenever they come.
#include <algorithm>
#include <cmath>

#include "flow/GameManager.h"
#include "foundation/Facade.h"
#include "foundation/SoundManager.h"
#include "platform/ui/Slider.h"
#include "screens/shell/PokerUIElementsController.h"
#include "screens/table/GamePlayScreenUIElement.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

constexpr int kRaiseStep = 5;
constexpr float kStartClickVolume = 0.75F;

void AcknowledgeTap() {
  TableEffects::VibrateLightly();
  SoundManager::Play(AudioClips::ButtonClick);
}

// Unlike std::clamp it takes crossed bounds, which a turn that allows no raise may have.
int Within(int value, int low, int high) { return std::min(std::max(value, low), high); }

// Rounds to the nearest multiple of 5: 12 gives 10 and 13 gives 15.
int RoundToStep(int value) {
  return kRaiseStep * static_cast<int>(std::lround(static_cast<double>(value) / kRaiseStep));
}

}  // namespace

// Finds the controls once and keeps pointers to them. It has to run before the turn and raise
// methods, since none of them checks a pointer.
void GamePlayScreenUIElement::BindActionBar() {
  const auto bind = [this](UI::Element& container, std::string_view name, void (GamePlayScreenUIElement::*handler)()) {
    UI::Element& button = container.Get(name);
    button.OnClick([this, handler] { (this->*handler)(); });
    return &button;
  };
  using Screen = GamePlayScreenUIElement;

  UI::Element& controls = Get("localPlayerControls");
  _localPlayerControlsElement = &controls;
  _forceStartPrivateGameButton = bind(controls, "StartPrivateGameButton", &Screen::ForceStartPrivateGame);
  // The start button has two switches. ToggleLocalPlayerControlButtons displays it along with the
  // turn's buttons, so it is the visible flag, off until ShowStartPrivatGameButton, that keeps it
  // out of sight during play.
  _forceStartPrivateGameButton->setVisible(false);
  _forceStartPrivateGameButton->setDisplayed(false);

  UI::Element& buttons = controls.Get("Buttons");
  _localPlayerControlButtonsElement = &buttons;
  _localPlayerControlRaiseButton = bind(buttons, "RaiseButton", &Screen::OnRaise);
  _localPlayerControlCallButton = bind(buttons, "CallButton", &Screen::OnCall);
  _localPlayerControlRaiseAllinButton = bind(buttons, "RaiseAllInButton", &Screen::RaiseAllIn);
  _localPlayerControlCheckButton = bind(buttons, "CheckButton", &Screen::OnCheck);
  _localPlayerControlFoldButton = bind(buttons, "FoldButton", &Screen::OnFold);
  _callAmountLabel = &buttons.Get<UI::Label>("CallAmountLabel");

  UI::Element& raise = controls.Get("RaiseSlider");
  _localPlayerControlSliderElement = &raise;
  _localPlayerControlRaiseIncrementButton = bind(raise, "Increment", &Screen::OnRaiseIncrement);
  _localPlayerControlRaiseDecrementButton = bind(raise, "Decrement", &Screen::OnRaiseDecrement);
  bind(raise, "ConfirmRaiseButton", &Screen::OnRaiseConfirm);
  raise.Get("CancelRaiseButton").OnClick([this] {
    AcknowledgeTap();
    ToggleLocalPlayerControlRaiseSlider(false);
    // Closing the slider leaves the button row hidden as well, so the row has to be brought back
    // here.
    _localPlayerControlButtonsElement->setDisplayed(true);
  });
  _raiseSliderLabel = &raise.Get<UI::Label>("RaiseSliderLabel");
  _localPlayerRaiseSlider = &raise.Get<UI::Slider>("RaiseSlider");
  _localPlayerRaiseSlider->On<UI::ChangeEvent<int>>(
      [this](UI::ChangeEvent<int>& change) { OnRaiseSliderChange(change.newValue); });
}

// Starts a turn. The offered turn's oldHandAmount and newHandAmount serve as the lowest and
// highest raise, and they are stored before the slider is touched because OnRaiseSliderChange
// clamps to them.
void GamePlayScreenUIElement::OnSetTurn(const OfferedTurn& turn) {
  _raiseMinValue = turn.oldHandAmount;
  _raiseMaxValue = turn.newHandAmount;
  _currentRaiseValue = _raiseMinValue;
  HideTurnIndicators();
  if (auto* seat = GetUIPlayerProfile(turn.playerId)) seat->OnSetTurn();

  PokerUIElementsController& shell = *Facade::pokerUIElementsController();
  if (turn.isLocalPlayerTurn) {
    TableEffects::VibrateFirmly();
    shell.ToggleChatScreen(false);
    ToggleLocalPlayerControls(true);
    _localPlayerRaiseSlider->setLowValue(_raiseMinValue);
    _localPlayerRaiseSlider->setHighValue(_raiseMaxValue);
    _localPlayerRaiseSlider->setValue(_raiseMinValue);
    ToggleLocalPlayerControlButtons(true, turn.canCheck, turn.canRaise, turn.canCall, turn.isAllIn);
    _callAmountLabel->setText(std::to_string(turn.amount));
    if (turn.canRaise) _raiseSliderLabel->setText(std::to_string(_raiseMinValue));
  } else {
    ToggleLocalPlayerControlButtons(false, false, false, false, false);
  }
  // Hiding the buttons for another player's turn has switched the banner on, so it is taken away
  // again while the chat window is open.
  if (shell.isChatWindowOpen()) ToggleBanner(false);
}

void GamePlayScreenUIElement::ToggleLocalPlayerControls(bool show) {
  _localPlayerControlsElement->setDisplayed(show);
  _showingLocalPlayerControls = show;
  ToggleBanner(!show);
}

// Each flag sets its own button, so hiding the row takes false for all of them. The slider is
// closed in either case, which means a new turn starts from the buttons.
void GamePlayScreenUIElement::ToggleLocalPlayerControlButtons(bool show, bool canCheck, bool canRaise, bool canCall,
                                                              bool isAllIn) {
  _localPlayerControlButtonsElement->setDisplayed(show);
  _localPlayerControlSliderElement->setDisplayed(false);
  _localPlayerControlFoldButton->setDisplayed(show);
  _localPlayerControlCheckButton->setDisplayed(canCheck);
  _localPlayerControlCallButton->setDisplayed(canCall);
  _localPlayerControlRaiseButton->setDisplayed(canRaise);
  _localPlayerControlRaiseAllinButton->setDisplayed(isAllIn);
  _forceStartPrivateGameButton->setDisplayed(show);
  ToggleBanner(!show);
}

// Hides the button row whether the slider opens or closes. Opening also puts the slider back to
// its low value, so it does not reopen at the amount of a cancelled raise.
void GamePlayScreenUIElement::ToggleLocalPlayerControlRaiseSlider(bool show) {
  _localPlayerControlButtonsElement->setDisplayed(false);
  _localPlayerControlSliderElement->setDisplayed(show);
  if (show) _localPlayerRaiseSlider->setValue(_localPlayerRaiseSlider->lowValue());
}

// The buttons are hidden one by one, not the row. ToggleLocalPlayerControlButtons brings back
// those the next local turn allows by setting each one's own flag.
void GamePlayScreenUIElement::HideGameButtonInPreGame() {
  _localPlayerControlSliderElement->setDisplayed(false);
  for (const auto& button : _localPlayerControlButtonsElement->children()) button->setDisplayed(false);
}

void GamePlayScreenUIElement::OnCall() {
  AcknowledgeTap();
  GameManager::instance->OnCalled();
  // Hiding the controls right after the report keeps a second tap from acting again in the same
  // turn. Check, fold and all-in do the same.
  ToggleLocalPlayerControls(false);
}

void GamePlayScreenUIElement::OnCheck() {
  AcknowledgeTap();
  GameManager::instance->OnChecked();
  ToggleLocalPlayerControls(false);
}

void GamePlayScreenUIElement::OnFold() {
  AcknowledgeTap();
  GameManager::instance->OnFolded();
  ToggleLocalPlayerControls(false);
}

void GamePlayScreenUIElement::RaiseAllIn() {
  AcknowledgeTap();
  GameManager::instance->RaiseAllIn();
  ToggleLocalPlayerControls(false);
}

// Only opens the slider; the raise itself is reported by OnRaiseConfirm.
void GamePlayScreenUIElement::OnRaise() {
  AcknowledgeTap();
  // A step each way brings the amount within the bounds and gives both step buttons their state.
  OnRaiseIncrement();
  OnRaiseDecrement();
  ToggleLocalPlayerControlRaiseSlider(true);
}

void GamePlayScreenUIElement::OnRaiseIncrement() { StepRaise(kRaiseStep); }

void GamePlayScreenUIElement::OnRaiseDecrement() { StepRaise(-kRaiseStep); }

void GamePlayScreenUIElement::StepRaise(int step) {
  AcknowledgeTap();
  OnRaiseSliderChange(Within(_currentRaiseValue + step, _raiseMinValue, _raiseMaxValue));
}

// With bounds 12 and 103, a value of 14 snaps to 15, 12 rounds to 10 and is pulled back to 12, and
// 103 is kept as it is.
void GamePlayScreenUIElement::OnRaiseSliderChange(int value) {
  // The whole stack can be bet whatever it comes to; every other amount snaps to a step.
  _currentRaiseValue = Within(value == _raiseMaxValue ? value : RoundToStep(value), _raiseMinValue, _raiseMaxValue);
  // A notifying set could raise the change event that leads back into this method.
  _localPlayerRaiseSlider->SetValueWithoutNotify(_currentRaiseValue);
  // With crossed bounds, such as 40 and 25, the amount comes out as 25, which is neither below the
  // upper bound nor above the lower one, so both buttons are disabled.
  _localPlayerControlRaiseIncrementButton->setEnabled(_currentRaiseValue < _raiseMaxValue);
  _localPlayerControlRaiseDecrementButton->setEnabled(_currentRaiseValue > _raiseMinValue);
  _raiseSliderLabel->setText(std::to_string(_currentRaiseValue));
}

void GamePlayScreenUIElement::OnRaiseConfirm() {
  AcknowledgeTap();
  GameManager::instance->OnRaised(static_cast<float>(_currentRaiseValue));
  ToggleLocalPlayerControlRaiseSlider(false);
  ToggleLocalPlayerControls(false);
  SoundManager::Play(AudioClips::ChipSound);
}

// The order matters: the controls are shown, then the turn's buttons are cleared away, and the
// start button is displayed last so that the clearing cannot hide it.
void GamePlayScreenUIElement::ShowStartPrivatGameButton() {
  ToggleLocalPlayerControls(true);
  HideGameButtonInPreGame();
  _forceStartPrivateGameButton->setVisible(true);
  _forceStartPrivateGameButton->setDisplayed(true);
}

void GamePlayScreenUIElement::HideStartPrivateGameButton() {
  _forceStartPrivateGameButton->setVisible(false);
  _forceStartPrivateGameButton->setDisplayed(false);
  if (isVisible()) ToggleBanner(true);
}

// Everything waits for the connection check. Without a connection only a message appears and the
// start button stays, so the host can try again.
void GamePlayScreenUIElement::ForceStartPrivateGame() {
  GameUtils::CheckInternetConnection([this](bool connected) {
    if (!connected) {
      DialogBox::ShowToastMessage("Please check your internet connection");
      return;
    }
    DialogBox::ShowLoadingScreen("Setting up the Table");
    HideStartPrivateGameButton();
    Facade::pokerUIElementsController()->UnSubscribeForceStartGameEvent();
    ShowToggleRoomCodeInScreen(false, {});
    SoundManager::Play(AudioClips::ButtonClick, kStartClickVolume);
    GameManager::instance->ForceStartTheMatch();
  });
}

}  // namespace Poker
