/*
 * Configures a slot machine and drives its cycle of unlocked spins and cooldown. Init picks the
 * starting state from the balance and the waiting time, and each finished spin comes back through
 * onComplete, which lowers the balance and begins the countdown when it reaches 0. The end of the
 * countdown refills the balance and unlocks the machine again. The play button's label is shared:
 * it shows the balance while unlocked and the remaining time during a countdown.
 */
#include "minigames/slots/SlotMachineUIController.h"

#include <fmt/core.h>

#include <algorithm>

#include "minigames/MiniGameParts.h"
#include "platform/runtime/Log.h"
#include "services/AnalyticsHelper.h"
#include "toolkit/TimerElapsed.h"

namespace Poker {
namespace {

// A default value counts as a gap, so nine prices with a 0 among them are refused just like a list
// of eight.
template <class T>
bool HasEverySymbol(const std::vector<T>& list) {
  return list.size() == kSymbolCount && std::ranges::count(list, T{}) == 0;
}

}  // namespace

SlotMachineUIController::SlotMachineUIController(UI::Element& document, TimerElapsed* timer, Config config)
    : _slotMachine(document.Find<SlotMachine>()), _timer(timer), _config(std::move(config)) {}

void SlotMachineUIController::OnCreate() {
  if (_slotMachine) {
    Configure(*_slotMachine.get());
    _machineEvents += _slotMachine->onComplete.Subscribe(this, &SlotMachineUIController::OnSpinComplete);
    _machineEvents += _slotMachine->onPlayTickSound.Subscribe(this, &SlotMachineUIController::OnPlaySound);
  }
  if (!_timer) Log::Error("SlotMachineController: _timer object is missing");
}

void SlotMachineUIController::Configure(SlotMachine& machine) const {
  machine.UpdateUIProperties(_config.look);
  machine.UpdateMinimumSpinDuration(_config.minimumSpinDuration);
  machine.Update1x2PairBonus(_config.bonusValueFor1x2Pair);
  machine.Update1x3PairBonus(_config.bonusValueFor1x3Pair);
  machine.UpdateRollingSpeed(_config.spinningSpeed);
  if (HasEverySymbol(_config.slotItemPriceList)) machine.UpdateItemPriceList(_config.slotItemPriceList);
  // The images have to be in place before CreateReels, which builds the reels from them just once.
  if (HasEverySymbol(_config.slotItemImages)) machine.UpdateItemsList(_config.slotItemImages);
  machine.CreateReels();
  machine.TogglePlayButton();
}

void SlotMachineUIController::Init(Seconds waitingTime, std::chrono::seconds cooldownTime, int spinBalance,
                                   Callbacks callbacks) {
  _timeRemaining = waitingTime;
  _cooldownTime = cooldownTime;
  _spinBalance = spinBalance;
  // Everything is stored before the branches below, because unlocking shows the balance and may
  // call onSpinReady before Init returns.
  _callbacks = std::move(callbacks);
  Log::Info("Slots Init _timeRemaining {} _spinBalance {} _cooldownTime {}", waitingTime.count(), spinBalance,
            cooldownTime.count());

  if (spinBalance > 0) {
    UnlockSpin();
  } else if (waitingTime == 0s) {
    UnlockAndReset();
  } else {
    CountDownForUnlockSpin();
  }
}

void SlotMachineUIController::UnlockAndReset() {
  _spinBalance = kTotalSpins;
  UnlockSpin();
}

void SlotMachineUIController::UnlockSpin() {
  if (!_slotMachine) return;
  // Stops a countdown that may still run; its updates would write over the balance on the label.
  if (_timer) _timer->Cancel();
  // TogglePlayButton goes by this flag, so it is set first.
  _slotMachine->setCanplay(true);
  ShowBalance();
  _slotMachine->TogglePlayButton();
  if (_callbacks.onSpinReady) _callbacks.onSpinReady();
}

void SlotMachineUIController::CountDownForUnlockSpin() {
  // OnStart uses the machine unchecked and relies on this test.
  if (!_slotMachine) return Log::Error("_slotMachine obj was null");
  if (!_timer) return OnStart();
  TimerElapsed::WaitTimer(*_timer.get(), _timeRemaining, lifetime().Guard([this](float, float) { OnUpdate(); }),
                          lifetime().Guard([this] { UnlockAndReset(); }),
                          lifetime().Guard([this](DateTime) { OnStart(); }));
}

void SlotMachineUIController::OnStart() {
  _slotMachine->setCanplay(false);
  _slotMachine->TogglePlayButton();
  // Whole seconds, rounded down: 90.7 s becomes 90 and is reported as "1:30".
  const auto wait = std::chrono::floor<std::chrono::seconds>(_timeRemaining);
  if (_callbacks.onSpinStart) _callbacks.onSpinStart(fmt::format("{}:{}", wait / 1min, (wait % 1min).count()));
}

void SlotMachineUIController::OnUpdate() {
  if (!_slotMachine || !_slotMachine->shown()) return;
  const std::string timeText = CountdownText(_timer->TimeLeft);
  std::string labelText = fmt::format("Unlocks in : {} sec", timeText);
  // The timer may update far more often than the text changes. Comparing with the label lets
  // onTickUpdate through once per new text.
  if (labelText == _slotMachine->playbuttonLabel().text()) return;
  _slotMachine->playbuttonLabel().setText(std::move(labelText));
  if (_callbacks.onTickUpdate) _callbacks.onTickUpdate(timeText);
}

void SlotMachineUIController::OnSpinComplete(int reward) {
  AnalyticsHelper::LogEvent("slots_spin", {{"reward", reward}});
  // Lowered before the label and the callback, so both see the spins left after this one.
  --_spinBalance;
  ShowBalance();
  if (_callbacks.onSpinComplete) _callbacks.onSpinComplete(reward, _spinBalance);
  _slotMachine->TogglePlayButton();
  if (_spinBalance > 0) return;
  // The wait given to Init applied to the first lock; later ones last the full cooldown.
  _timeRemaining = _cooldownTime;
  CountDownForUnlockSpin();
}

void SlotMachineUIController::OnPlaySound(float volume) const {
  if (_callbacks.onPlaySound) _callbacks.onPlaySound(volume);
}

void SlotMachineUIController::ShowBalance() const {
  _slotMachine->playbuttonLabel().setText(fmt::format("Spin ({}/{})", _spinBalance, kTotalSpins));
}

}  // namespace Poker
