/*
 * Creates a private room at a chosen stake, or joins one by its code. The slider and its two step
 * buttons set one selected small blind, from which the label, the buy-in and the new room's stakes
 * are derived together with the picked mode. A code reaches JoinRoom by the join button or as soon
 * as the field holds enough characters. Timers later clear the field and release the locks, and
 * their callbacks go through _lifetime because they use the panel.
 */
#include "screens/menu/PrivateGamePanel.h"

#include <fmt/core.h>

#include <algorithm>

#include "flow/GameManager.h"
#include "foundation/EnumNames.h"
#include "foundation/Facade.h"
#include "foundation/SoundManager.h"
#include "platform/runtime/Utf8.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "screens/menu/MenuEffects.h"
#include "screens/menu/MenuText.h"
#include "screens/shell/Guards.h"
#include "screens/shell/PokerUIElementsController.h"
#include "services/AnalyticsHelper.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

using namespace Guards;

constexpr int kMinSmallBlind = 5;
constexpr int kMaxSmallBlind = 500;
constexpr int kSmallBlindStep = 5;
constexpr int kBuyInInSmallBlinds = 20;

constexpr auto kResetDelayOnOpening = 150ms;
constexpr auto kResetDelay = 250ms;  // Long enough for the tap that took the focus to read the field.
constexpr auto kSubmitLockTime = 1s;
constexpr auto kJoinLockTime = 2s;

constexpr float kTitlePulsePeak = 1.5F;
constexpr auto kTitlePulseInterval = 250ms;
constexpr float kTitlePulseVolume = 0.2F;

// The amounts have the event map's own value type, so that creating can pass numbers and joining,
// which knows no stakes, can pass empty text.
void LogPrivateGame(std::string mode, std::string createOrJoin, AnalyticsHelper::EventData::mapped_type smallBlind,
                    AnalyticsHelper::EventData::mapped_type buyIn) {
  AnalyticsHelper::LogEvent("play_private_game", {{"mode", std::move(mode)},
                                                  {"create_or_join", std::move(createOrJoin)},
                                                  {"sb", std::move(smallBlind)},
                                                  {"buyin", std::move(buyIn)}});
}

void Join(const std::string& code) {
  DialogBox::ShowLoadingScreen("Please wait...");
  if (!IsConnected(Probe::Full, Notice::AlertInPlaceOfOverlay)) return;

  LogPrivateGame("", "Join", "", "");
  // Subscribed before the join is requested, so that an early game event already finds its
  // listeners.
  Facade::pokerUIElementsController()->SubscribeAllGameEvents();
  DialogBox::ShowLoadingScreen("Joining Private Game");
  Facade::gameManager()->JoinOnlinePrivate(code);
}

}  // namespace

PrivateGamePanel::PrivateGamePanel(UI::Element& root)
    : _root(root),
      _modes(root, [this] { UpdateStakeLabel(); }),
      _stakeSliderInt(root.Get<UI::Slider>("CreateGameStakeSliderInt")),
      _createGameStakesSliderMinusButton(root.Get("CreateGameStakeSliderIntMinus")),
      _createGameStakesSliderPlusButton(root.Get("CreateGameStakeSliderIntPlus")),
      _stakeLabel(root.Get<UI::Label>("StakeLabel")),
      _joinGameInputField(root.Get<UI::TextField>("JoinPrivateGameTextField")) {
  _stakeSliderInt.setHighValue(kMaxSmallBlind);
  _stakeSliderInt.setLowValue(kMinSmallBlind);
  _stakeSliderInt.setPageSize(kSmallBlindStep);
  // Brings the amount, the buttons and the label to the lowest stake before the change handler is
  // attached.
  OnRaiseSliderChange(kMinSmallBlind);
  _joinGameInputField.setPlaceholder(INPUTFIELD_PLACE_HOLDER);

  // Turns a member function without parameters into a guarded handler that ignores its event.
  const auto call = [this](auto method) { return _lifetime.Guard([this, method](auto&) { (this->*method)(); }); };
  _stakeSliderInt.On<UI::ChangeEvent<int>>(
      _lifetime.Guard([this](const UI::ChangeEvent<int>& change) { OnRaiseSliderChange(change.newValue); }));
  _createGameStakesSliderMinusButton.OnClick(call(&PrivateGamePanel::DecreaseBetAmount));
  _createGameStakesSliderPlusButton.OnClick(call(&PrivateGamePanel::IncreaseBetAmount));
  root.Get("CreatePrivateGameButton").OnClick(call(&PrivateGamePanel::CreateRoom));
  root.Get("JoinPrivateGameButton").OnClick(call(&PrivateGamePanel::JoinRoom));
  _joinGameInputField.On<UI::ChangeEvent<std::string>>(call(&PrivateGamePanel::OnSubmittedJoinGame));
  _joinGameInputField.On<UI::FocusInEvent>(call(&PrivateGamePanel::OnFocusInJoinGame));
  _joinGameInputField.On<UI::FocusOutEvent>(call(&PrivateGamePanel::OnFocusOutJoinGame));
}

void PrivateGamePanel::Init() {
  ResetJoinFieldAfter(kResetDelayOnOpening);
  Seconds delay{};
  for (const char* title : {"JoinHeaderLabel", "OrLabel", "CreateHeaderLabel"}) {
    // The delay grows with each title, so they swell in turn at 250, 500 and 750 ms, each with a
    // soft tap as its own pulse starts.
    delay += kTitlePulseInterval;
    MenuEffects::Pulse(_root.Get(title), kTitlePulsePeak, delay,
                       [] { SoundManager::Play(AudioClips::ButtonTap, kTitlePulseVolume); });
  }
}

// ---- Creating a room

void PrivateGamePanel::OnRaiseSliderChange(int value) {
  // Integer division rounds to the nearest step: 12 gives 14 / 5 * 5 = 10, and 13 gives 15 / 5 * 5
  // = 15.
  const int nearestStep = (value + kSmallBlindStep / 2) / kSmallBlindStep * kSmallBlindStep;
  _selectedSmallBlindAmount = std::clamp(nearestStep, kMinSmallBlind, kMaxSmallBlind);
  // Moves the slider to the rounded amount without a change event, which would call this method
  // again.
  _stakeSliderInt.SetValueWithoutNotify(_selectedSmallBlindAmount);
  // Each button is disabled at its own end of the range: plus at 500, minus at 5.
  _createGameStakesSliderPlusButton.setEnabled(_selectedSmallBlindAmount < kMaxSmallBlind);
  _createGameStakesSliderMinusButton.setEnabled(_selectedSmallBlindAmount > kMinSmallBlind);
  UpdateStakeLabel();
}

void PrivateGamePanel::IncreaseBetAmount() {
  MenuEffects::Click();
  // Goes through the slider's change event, so that OnRaiseSliderChange does the limiting and
  // updates the buttons and the label.
  _stakeSliderInt.setValue(_selectedSmallBlindAmount + kSmallBlindStep);
}

void PrivateGamePanel::DecreaseBetAmount() {
  MenuEffects::Click();
  _stakeSliderInt.setValue(_selectedSmallBlindAmount - kSmallBlindStep);
}

void PrivateGamePanel::UpdateStakeLabel() {
  // Sit and Go shows the buy-in alone. In the other modes a small blind of 10 reads "Stake :
  // 10/20".
  _stakeLabel.setText(_modes.ruleMode() == RuleMode::SitAndGo
                          ? fmt::format("Buy-In Amount : {}", buyIn())
                          : fmt::format("Stake : {}/{}", smallBlind(), 2 * smallBlind()));
}

int PrivateGamePanel::smallBlind() const {
  // The factor is applied on reading and never stored, so switching modes back and forth leaves
  // the selected amount unchanged.
  return _selectedSmallBlindAmount * (_modes.ruleMode() == RuleMode::SitAndGo ? kSitAndGoStakeFactor : 1);
}

// A small blind of 25 outside Sit and Go gives a buy-in of 500. In Sit and Go the factor is
// already in smallBlind() and must not be applied again.
int PrivateGamePanel::buyIn() const { return smallBlind() * kBuyInInSmallBlinds; }

void PrivateGamePanel::CreateRoom() const {
  MenuEffects::Click();
  // Tested before anything is logged or subscribed, so a refused attempt leaves no trace of a
  // game.
  if (!IsConnected(Probe::Reachability, Notice::AlertInPlaceOfOverlay) || !CanAfford(buyIn())) return;

  LogPrivateGame(EnumName(_modes.ruleMode()), "Create", smallBlind(), buyIn());
  Facade::pokerUIElementsController()->SubscribeAllGameEvents();
  DialogBox::ShowLoadingScreen("Creating Private Game");
  Facade::gameManager()->CreateOnlinePrivate(smallBlind(), buyIn(), _modes.ruleMode());
}

// ---- Joining a room

void PrivateGamePanel::OnFocusInJoinGame() {
  _joinGameInputField.setPlaceholder("");
  // Emptied without a change event, so that taking the focus does not run the submit check.
  _joinGameInputField.SetValueWithoutNotify("");
}

void PrivateGamePanel::OnFocusOutJoinGame() { ResetJoinFieldAfter(kResetDelay); }

void PrivateGamePanel::OnJoinRoomFailed() { ResetJoinFieldAfter(kResetDelay); }

void PrivateGamePanel::OnSubmittedJoinGame() {
  // Runs at each change of the text and waits until the trimmed text has exactly the code's
  // length, counted in characters and not bytes. The player then need not tap the join button.
  if (Utf8::Length(MenuText::Trim(_joinGameInputField.value())) != ROOMCODELENGTH) return;

  _joinGameInputField.Blur();
  // Locks the field for a second, so that no more typing follows a code already submitted.
  _joinGameInputField.setEnabled(false);
  _root.Schedule(kSubmitLockTime, _lifetime.Guard([this] { _joinGameInputField.setEnabled(true); }));
  ResetJoinFieldAfter(kSubmitLockTime);
  // Reads the field within this same call, before the delayed resets from the blur and from the
  // line above can empty it.
  JoinRoom();
}

void PrivateGamePanel::JoinRoom() {
  // One attempt per two seconds, whether the tap or the automatic submission comes first. The lock
  // also holds after a rejected code.
  if (std::exchange(_tappedOnJoin, true)) return;
  _root.Schedule(kJoinLockTime, _lifetime.Guard([this] { _tappedOnJoin = false; }));
  MenuEffects::Click();

  // Text equal to the placeholder counts as nothing typed and goes straight to the alert.
  if (const std::string typed = MenuText::Trim(_joinGameInputField.value()); typed != INPUTFIELD_PLACE_HOLDER) {
    const std::string code = MenuText::CleanRoomCode(typed);
    // The length is tested again because cleaning may have removed characters; what remains is
    // ASCII, so size() counts characters. The second test rejects a code of blanks alone, as can
    // remain when the rest was foreign.
    if (code.size() == ROOMCODELENGTH && !MenuText::Trim(code).empty()) {
      // The code is already copied, so the field can be emptied, without a change event that would
      // run the submit check.
      _joinGameInputField.SetValueWithoutNotify("");
      Join(code);
      return;
    }
    DialogBox::HideLoadingScreenWithoutCallback();
    ResetJoinFieldAfter(kResetDelay);
  }
  DialogBox::ShowDialogBox("Alert", "Please enter a valid room code.", "OK");
}

void PrivateGamePanel::ResetJoinFieldAfter(Seconds delay) {
  // Several resets may be pending at once. None is cancelled, and since they all do the same,
  // their order does not matter.
  _root.Schedule(delay, _lifetime.Guard([this] {
    _joinGameInputField.setPlaceholder(INPUTFIELD_PLACE_HOLDER);
    _joinGameInputField.SetValueWithoutNotify("");
  }));
}

}  // namespace Poker
