/*
 * Builds the fortune wheel's surroundings and takes a click on the play button through to a
 * finished spin. A click passes a connection check and then, depending on the play mode, starts a
 * spin or first shows an advert. The spinner reports back twice: SetOnStart disables the button
 * and takes the price of a paid spin off the shown coins, and SetOnComplete adds the prize and
 * brings the button up to date. `_playMode` is the mode for the next spin, while a running spin
 * carries its own as an argument, so the two may differ until it ends.
 */
#include "minigames/wheel/FWMachine.h"

#include <fmt/core.h>

#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/Saturating.h"
#include "minigames/MiniGameParts.h"
#include "minigames/PrizeBadge.h"
#include "platform/runtime/Log.h"
#include "services/AdsManager.h"
#include "services/AnalyticsHelper.h"
#include "toolkit/DialogBox.h"
#include "toolkit/ResourceUrls.h"
#include "toolkit/UIButton.h"

namespace Poker {
namespace {

constexpr auto _cls_standBg = "fw-machine-stand-bg";

constexpr float kDefaultSpinnerSize = 80;
constexpr auto kRoomForCoinsPanel = UI::Percent(13);
constexpr auto kLoadDelay = 10ms;  // The labels fit their text meanwhile.
constexpr auto kClickInterval = 5s;
constexpr auto kAdvertSpinDelay = 500ms;
constexpr float kCoinsFps = 30;

}  // namespace

FWMachine::FWMachine() : Element({}, "fw-machine") {
  AddStyleSheet(ResourceUrls::kFortuneWheelStyle);
  // Has to stay the first child: OnChildrenLoaded keeps that one and removes the rest.
  _machineBody = &AddStyledChild(*this, "fw-machine-main-body");
  _centerBody = &AddStyledChild(*_machineBody, "fw-machine-center-body");
  _upperBody = &AddStyledChild(*_machineBody, "fw-machine-upper-body");
  _lowerBody = &AddStyledChild(*_machineBody, "fw-machine-lower-body");

  _machineStand = &AddStyledChild(*_centerBody, "fw-machine-stand").AddClass(_cls_standBg);
  _spinner = &_machineStand->Emplace<FWSpinner>();
  // Spins are started from the machine's own button below, which adds the click interval, the
  // connection check and the price.
  _spinner->playButton().setDisplayed(false);
  _prizeBadge = &_machineStand->Emplace<PrizeBadge>();
  BuildCoinsPanel();

  _playButton = &AddStyledChild<UIButton>(*_lowerBody, "fw-machine-play-button");
  _playButton->setText("Play Game");
  _playButton->setType(UIButtonType::Yes);
  _playButton->OnClick([this] { OnClickedPlayButton(); });
  _timerLabel = &AddStyledChild<UI::Label>(*_lowerBody, "fw-timer-label");

  _spinEnd = _spinner->onSpinComplete.Subscribe(this, &FWMachine::SetOnComplete);
  _firstLayout = On<UI::GeometryChangedEvent>([this] { OnFirstLayout(); });
}

void FWMachine::BuildCoinsPanel() {
  Element& box = AddStyledChild(*_upperBody, "fw-machine-coins-box");
  Element& coins = AddStyledChild(AddStyledChild(box, "fw-machine-coin-icon"), "fw-machine-coins");
  _addCoinAnimationSprites = &AddStyledChild<SpriteAnimator>(coins, "fw-flip-book");
  _addCoinAnimationSprites->setDisplayed(false);
  _coinsLable = &AddStyledChild<UI::Label>(box, "fw-machine-coins-lable");
  // Writes through `_coinsLable`, so the label must exist by now.
  setCoinsLabel("0000");
}

// An attribute that is missing still sets its default, so applying attributes again overwrites
// values set from code, the timer text and needle position among them. The setters reach into the
// spinner and the bodies, which the constructor has already built.
void FWMachine::ApplyAttributes(const UI::Attributes& attributes) {
  using Needle = FWNeedlePos;
  Element::ApplyAttributes(attributes);
  setSpinnerSize(attributes.GetFloat("spinner-size", kDefaultSpinnerSize));
  setSpinnerLeft(attributes.GetFloat("spinner-left", 0));
  setSpinnerRight(attributes.GetFloat("spinner-right", 0));
  setSpinnerTop(attributes.GetFloat("spinner-top", 0));
  setSpinnerBottom(attributes.GetFloat("spinner-bottom", 0));
  SetTimerText(attributes.GetString("timer-label", "Free spin is ready!"));
  setUpperBodyPosition(attributes.GetFloat("upper-body-position", 0));
  setLowerBodyPosition(attributes.GetFloat("lower-body-position", 0));
  setNeedlePos(attributes.GetEnum(
      "needle-position", Needle::top,
      {{"top", Needle::top}, {"right", Needle::right}, {"bottom", Needle::bottom}, {"left", Needle::left}}));
  setShowCoinsPanel(attributes.GetBool("show-coins-panel", true));
  setShowMachineStand(attributes.GetBool("show-machine-bg", true));
}

// Removes from the back until only the machine body is left, so elements nested in the layout do
// not remain beside it.
void FWMachine::OnChildrenLoaded() {
  while (childCount() > 1) children().back()->Remove();
}

void FWMachine::OnFirstLayout() {
  // Geometry changes again with later resizes; dropping the handler first keeps the loading step
  // to a single run.
  Off(_firstLayout);
  Schedule(kLoadDelay, [this] {
    _spinner->ResetSlotFontSize();
    if (onLoad) onLoad();
  });
}

void FWMachine::setShowCoinsPanel(bool show) {
  // ChangeCoins reads this to skip the animation while the panel is hidden. The centre body's top
  // margin goes with the panel.
  _showCoinsPanel = show;
  _upperBody->setDisplayed(show);
  _centerBody->style().setMarginTop(show ? kRoomForCoinsPanel : UI::Px(0));
}

void FWMachine::setShowMachineStand(bool show) { _machineStand->EnableClass(_cls_standBg, show); }

void FWMachine::UpdateBackgroundImageProperties(const std::string& machineBg, const std::string& wheelBg,
                                                const std::string& needle, const std::string& wheelKnob) {
  SetImageIfGiven(*_machineStand, machineBg);
  _spinner->UpdateBackgroundImageProperties(wheelBg, needle, wheelKnob);
}

// ---- Playing

void FWMachine::SetPlayMode(FWPlayMode mode) {
  // Stored even when the button cannot follow yet; SetOnComplete compares it with the finished
  // spin's mode and catches up.
  _playMode = mode;
  // The running or earned spin keeps the mode it was started in, and the button stays off until it ends.
  if (spinIsUnderWay()) return;
  _spinner->playMode = mode;
  switch (mode) {
    case FWPlayMode::free:
      _playButton->setText("Free Spin");
      _playButton->setType(UIButtonType::Ok);
      break;
    case FWPlayMode::paid:
      // The price is written into the text here, so a new cost shows after the next SetPlayMode:
      // set the cost first. The initial 300 gives "Spin($300)".
      _playButton->setText(fmt::format("Spin(${})", _spinCost));
      ShowWhetherAffordable();
      break;
    case FWPlayMode::watchAdd:
      _playButton->setText("Watch Ad");
      _playButton->setType(UIButtonType::No);
      break;
  }
}

void FWMachine::OnClickedPlayButton() {
  if (_clickedOnPlayButton.isRunning() || _advertSpin.isRunning()) return;
  // The timer does nothing when it ends; it is there for isRunning, which swallows further clicks
  // for 5 s. It starts before the isPlaying test, so a click during a spin opens the interval too.
  _clickedOnPlayButton.Start(
      kClickInterval, [] {}, TimeBase::Unscaled);
  if (isPlaying()) return;
  GameUtils::CheckInternetConnection([this](bool connected) { OnConnectionChecked(connected); }, kSpinProbeTimeout);
}

// The mode and the coins are read when the answer arrives, not at the click, so a change in
// between counts. A paid spin that is out of reach ends here without a message.
void FWMachine::OnConnectionChecked(bool connected) {
  Log::Info("CheckInternetConnection: {}", connected);
  if (!connected) {
    DialogBox::ShowDialogBox("Alert", "Please check your internet connection.", "OK");
  } else if (_playMode == FWPlayMode::watchAdd) {
    WatchAdvert();
  } else if (_playMode == FWPlayMode::free || CanAffordSpin()) {
    Play(_playMode);
  }
}

// Showing the advert uses it up, which switches the machine to paid spins. The spin it earns must still cost nothing.
void FWMachine::WatchAdvert() {
  AdsManager* const ads = Facade::adsManager();
  if (ads == nullptr) return;
  ads->ShowRewardVideo(lifetime().Guard([this, ads](bool completed, int /*amount*/) {
    // An advert that was broken off earns nothing and leaves button and prize as they were.
    if (!completed) return;
    // The earned spin is on its way: neither the button nor the last prize may show otherwise.
    _playButton->setType(UIButtonType::Disabled);
    _prizeBadge->Hide();
    // The mode is passed explicitly, because `_playMode` may be paid by the time the delay ends
    // and the earned spin would then be charged.
    _advertSpin.Start(kAdvertSpinDelay, lifetime().Guard([this] { Play(FWPlayMode::watchAdd); }), TimeBase::Unscaled);
    // Comes after the timer's start: a SetPlayMode call made from now on finds a spin under way
    // and merely records the mode.
    ads->CheckForRewardAd();
  }));
}

void FWMachine::Play(FWPlayMode mode) {
  AnalyticsHelper::LogEvent("fortune_wheel_spin", {{"fw_play_mode", NameOf(mode)}});
  _spinner->playMode = mode;
  // The price is taken in the start callback, not here, so the coins stay untouched until the
  // spinner reports a start.
  _spinner->PlaySlotMachine([this, mode] { SetOnStart(mode); });
  if (mode == FWPlayMode::free) SetTimerText({});
}

void FWMachine::SetOnStart(FWPlayMode mode) {
  _playButton->setType(UIButtonType::Disabled);
  _prizeBadge->Hide();
  if (mode == FWPlayMode::paid) DeductCoins(_spinCost);
  // The cost is passed on in every mode. A subscriber that moves coins has to look at the mode
  // before charging it.
  _spinner->onSpinStart.Raise(_spinCost, mode);
}

void FWMachine::SetOnComplete(int wonAmount, FWPlayMode mode) {
  _playButton->setType(UIButtonType::Yes);
  _prizeBadge->Show(wonAmount);
  // Added before the button is judged below, so the prize counts: with 100 coins, a win of 250 and
  // a cost of 300, the next paid spin is within reach.
  AddCoins(wonAmount);
  // A mode that came while the wheel turned has not reached the button yet, which still offers the spin just made.
  if (_playMode != mode) {
    // For example, a free spin has ended and the mode has since become paid. SetPlayMode takes
    // effect here only if the spinner no longer counts as playing.
    SetPlayMode(_playMode);
  } else if (_playMode == FWPlayMode::paid) {
    ShowWhetherAffordable();
  }
}

// ---- Coins

void FWMachine::SetPlayerCoins(int total) {
  ShowCoins(total);
  PlayCoinsAnimation(FWCoinAnimationMode::add);
}

void FWMachine::FollowWallet(int coins) {
  ShowCoins(coins);
  // During a spin the button stays disabled whatever the balance; SetOnComplete judges it again at
  // the end.
  if (_playMode == FWPlayMode::paid && !spinIsUnderWay()) ShowWhetherAffordable();
}

void FWMachine::ShowWhetherAffordable() {
  // Coins equal to the cost are enough.
  _playButton->setType(CanAffordSpin() ? UIButtonType::Default : UIButtonType::Disabled);
}

void FWMachine::ShowCoins(int coins) {
  _playerCoins = coins;
  setCoinsLabel(fmt::format("${}", coins));
}

void FWMachine::ChangeCoins(int amount, FWCoinAnimationMode mode) {
  // The shown balance changes even with the panel hidden; only the animation is left out. A
  // deduction is the addition of a negative amount: 1000 coins less 300 show as "$700".
  ShowCoins(SaturatingAdd(_playerCoins, mode == FWCoinAnimationMode::add ? amount : -amount));
  if (_showCoinsPanel) PlayCoinsAnimation(mode);
}

void FWMachine::PlayCoinsAnimation(FWCoinAnimationMode mode) {
  PlayOnce(*_addCoinAnimationSprites, mode == FWCoinAnimationMode::add ? _coinsAddObj : _coinsDeductObj, kCoinsFps);
}

}  // namespace Poker
