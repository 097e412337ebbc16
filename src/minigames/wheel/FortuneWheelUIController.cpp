/*
 * Switches one wheel between a free spin and a spin for an advert or coins, driven by a countdown,
 * advert results and the end of each spin. OnCreate hides and locks the machine, OnLoad dresses
 * and reveals it, and Init unlocks it and enters one of two states: free spin ready or counting
 * down. A free spin leads back to the countdown, and the countdown's end leads to the next free
 * spin. If that end falls within a spin, _coolDownComplete holds it over until OnSpinComplete, so
 * the mode does not change under a turning wheel.
 */
#include "minigames/wheel/FortuneWheelUIController.h"

#include <fmt/core.h>

#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "minigames/MiniGameParts.h"
#include "minigames/wheel/FWMachine.h"
#include "platform/runtime/Log.h"
#include "services/AdsManager.h"
#include "toolkit/TimerElapsed.h"
#include "toolkit/UIButton.h"

namespace Poker {
namespace {

constexpr auto kFreeSpinReadyText = "Free Spin is ready!";

}  // namespace

// The search may find no machine, which is why the methods that can run without one test the
// handle first.
FortuneWheelUIController::FortuneWheelUIController(UI::Element& document, TimerElapsed& timer, Config config)
    : _fortuneWheel(document.Find<FWMachine>()), _timer(timer), _config(std::move(config)) {}

void FortuneWheelUIController::OnCreate() {
  if (!_fortuneWheel) return;
  _fortuneWheel->setVisible(false);
  _fortuneWheel->playButton().setEnabled(false);
  _fortuneWheel->onLoad = lifetime().Guard([this] { OnLoad(); });

  FWSpinner& spinner = _fortuneWheel->spinner();
  _spinnerEvents += spinner.onTickSoundPlay.Subscribe(this, &FortuneWheelUIController::OnTickSoundPlay);
  // Subscribed before Init has supplied any callbacks; _callbacks is looked up when the event
  // arrives, so the latest set is used.
  _spinnerEvents += spinner.onSpinStart.Subscribe([this](int cost, FWPlayMode mode) {
    if (_callbacks.onSpinStart) _callbacks.onSpinStart(cost, mode);
  });
  _spinnerEvents += spinner.onSpinComplete.Subscribe(this, &FortuneWheelUIController::OnSpinComplete);
}

// Only the outside events follow enabling and disabling. The spinner's stay subscribed, so a spin
// that ends while this is disabled is still handled.
void FortuneWheelUIController::OnEnable() {
  _outsideEvents += AdsManager::onRewardAdLoadedEvent.Subscribe(this, &FortuneWheelUIController::OnRewardAdLoadedEvent);
  _outsideEvents += PlayerPreference::CoinsUpdated.Subscribe([this](int /*before*/, int coins) {
    if (_fortuneWheel) _fortuneWheel->FollowWallet(coins);
  });
}

void FortuneWheelUIController::OnDisable() { _outsideEvents.Clear(); }

// A spin that the player has given coins or an advert for is not lost. A free one is simply there again next time.
void FortuneWheelUIController::OnApplicationQuit() {
  // FinishSpin does nothing when no spin is running, so the mode is all that needs checking here.
  if (_fortuneWheel && _fortuneWheel->spinner().playMode != FWPlayMode::free) _fortuneWheel->spinner().FinishSpin();
}

void FortuneWheelUIController::OnTickSoundPlay() const {
  if (_callbacks.onPlaySound) _callbacks.onPlaySound();
}

void FortuneWheelUIController::OnLoad() {
  FWMachine& machine = *_fortuneWheel.get();
  const bool hasStand = _config.machineStand == MachineStandState::hasStand;
  machine.spinner().UpdateSlotFont(_config.slotFont, _config.slotFontColor);
  machine.setShowCoinsPanel(_config.coinsPanel == CoinsPanelState::enabled);
  machine.setShowMachineStand(hasStand);
  machine.UpdateBackgroundImageProperties(hasStand ? _config.machineBg : "", _config.wheelBg, _config.needleIcon,
                                          _config.wheelKnobIcon);
  machine.spinner().UpdateSpinEndAnimationSprites(_config.animationOnSpinEnd);
  machine.UpdateAddCoinAnimationSprites(_config.coinAddAnimation);
  machine.UpdateDeductCoinAnimationSprites(_config.coinDeductAnimation);
  // Not set to visible, which would show it through a hidden screen.
  machine.style().Unset(UI::Property::Visibility);
}

void FortuneWheelUIController::Init(Seconds waitingTime, int paidSpinCost, int playerCoins,
                                    std::chrono::seconds cooldownTime, Callbacks callbacks, FWNeedlePos needlePos) {
  if (!_fortuneWheel) return Log::Error("fortuneWheel obj was null");
  _fortuneWheel->setNeedlePos(needlePos);
  _fortuneWheel->SetPaidSpinCost(paidSpinCost);
  _fortuneWheel->SetPlayerCoins(playerCoins);
  _fortuneWheel->playButton().setEnabled(true);

  _timeRemaining = waitingTime;
  _cooldownTime = cooldownTime;
  // Stored before either branch below, because UnlockFreeSpin calls onFreeSpinReady from within
  // Init.
  _callbacks = std::move(callbacks);
  // The previous player's countdown must not stay on the label.
  if (_isInitialized && waitingTime == 0s) _fortuneWheel->SetTimerText(kFreeSpinReadyText);
  _isInitialized = true;
  if (waitingTime == 0s) {
    UnlockFreeSpin();
  } else {
    CountDownFreeSpin();
  }
}

void FortuneWheelUIController::UnlockFreeSpin() {
  // A repeated Init with no wait can arrive while an earlier countdown is still running.
  _timer.Cancel();
  _freeSpinIsReady = true;
  _coolDownComplete = false;
  Log::Info("OnSpin complete freeSpinIsReady: True");
  _fortuneWheel->SetPlayMode(FWPlayMode::free);
  if (_callbacks.onFreeSpinReady) _callbacks.onFreeSpinReady();
}

// Counts down from _timeRemaining, so the caller sets that first: Init to the given wait,
// OnSpinComplete to the full cooldown.
void FortuneWheelUIController::CountDownFreeSpin() {
  _freeSpinIsReady = false;
  _coolDownComplete = false;
  TimerElapsed::WaitTimer(_timer, _timeRemaining, lifetime().Guard([this](float, float) { OnCountdownUpdate(); }),
                          lifetime().Guard([this] { OnCountdownEnd(); }),
                          lifetime().Guard([this](DateTime) { OnCountdownStart(); }));
}

void FortuneWheelUIController::OnCountdownStart() {
  // Offers a spin at once from the last known advert state; a result that comes in later corrects
  // the offer through OnRewardAdLoadedEvent.
  if (const AdsManager* ads = Facade::adsManager()) ads->CheckForRewardAd();
  OfferAdvertOrPaidSpin();
}

void FortuneWheelUIController::OnCountdownUpdate() {
  // While the machine is not shown, timeRemaining() keeps its last value although the timer goes
  // on.
  if (!_fortuneWheel || !_fortuneWheel->shown()) return;
  _timeRemaining = _timer.TimeLeft;
  const std::string timeText = CountdownText(_timeRemaining);
  std::string labelText = fmt::format("Free Spin: {} sec", timeText);
  // Updates can come more often than the text changes; without this check onTickUpdate would be
  // called again for the same text.
  if (labelText == _fortuneWheel->timerText()) return;
  _fortuneWheel->SetTimerText(std::move(labelText));
  if (_callbacks.onTickUpdate) _callbacks.onTickUpdate(timeText);
}

void FortuneWheelUIController::OnCountdownEnd() {
  if (!_fortuneWheel) return;
  _fortuneWheel->SetTimerText(kFreeSpinReadyText);
  _coolDownComplete = true;
  // During a spin the flag alone is set, and OnSpinComplete unlocks the free spin once the wheel
  // has stopped.
  if (!_fortuneWheel->isPlaying()) UnlockFreeSpin();
}

void FortuneWheelUIController::OnRewardAdLoadedEvent(bool succes) {
  _isVideoAdReady = succes;
  // The result is stored in any case, but the offer changes only between spins and never replaces
  // a free spin that is ready. A failed load turns an advert offer back into a paid one.
  if (_isInitialized && !_freeSpinIsReady && _fortuneWheel && !_fortuneWheel->isPlaying()) OfferAdvertOrPaidSpin();
}

void FortuneWheelUIController::OfferAdvertOrPaidSpin() {
  _fortuneWheel->SetPlayMode(_isVideoAdReady ? FWPlayMode::watchAdd : FWPlayMode::paid);
}

// A free spin starts the cooldown even when another came due meanwhile, as one does when a new sign-in finds a shorter
// wait. A free spin that came due during an advert outlasts the advert's own spin.
void FortuneWheelUIController::OnSpinComplete(int prize, FWPlayMode mode) {
  if (mode == FWPlayMode::free) {
    Log::Info("_free spin used. {}", NameOf(mode));
    _timeRemaining = _cooldownTime;
    // Also clears _coolDownComplete, so a free spin that came due during this one is not granted
    // on top.
    CountDownFreeSpin();
  } else if (_coolDownComplete) {
    Log::Info("_coolDownComplete");
    UnlockFreeSpin();
  } else if (!_freeSpinIsReady) {
    Log::Info("_freeSpinIsReady false");
  }
  // Called last, so the callback already sees the new freeSpinIsReady() and timeRemaining(). When
  // a free spin was held over, onFreeSpinReady therefore comes before onSpinComplete.
  if (_callbacks.onSpinComplete) _callbacks.onSpinComplete(prize, mode);
}

}  // namespace Poker
