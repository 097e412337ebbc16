// Runs one slot machine: dresses it, keeps its balance of spins, and locks it for a cooldown when they are used up.
// It holds no coins and stores nothing; whoever calls `Init` does that in the callbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "minigames/slots/SlotMachine.h"
#include "platform/runtime/Component.h"

namespace Poker {

class SlotMachineUIController final : public Component {
 public:
  static constexpr int kTotalSpins = 5;

  // A list that is not nine valid entries, or a bonus of 0, leaves the machine its own.
  struct Config {
    std::vector<std::string> slotItemImages{};
    std::vector<int> slotItemPriceList{};
    int bonusValueFor1x2Pair = 0;
    int bonusValueFor1x3Pair = 0;
    SlotMachine::Look look{};
    std::chrono::seconds minimumSpinDuration = 3s;
    double spinningSpeed = 0.1;
  };

  // Any may be absent.
  struct Callbacks {
    std::function<void(float volume)> onPlaySound{};
    std::function<void(const std::string& timeText)> onTickUpdate{};
    std::function<void(int reward, int spinsLeft)> onSpinComplete{};
    std::function<void(const std::string& timeText)> onSpinStart{};  // The lock has begun.
    std::function<void()> onSpinReady{};
  };

  // Takes the first machine in `document`. Without a timer, a machine that locks stays locked.
  SlotMachineUIController(UI::Element& document, TimerElapsed* timer, Config config);

  // `waitingTime` counts only when no spins are left; when it is 0 too, the balance is refilled.
  void Init(Seconds waitingTime, std::chrono::seconds cooldownTime, int spinBalance, Callbacks callbacks);
  void UnlockAndReset();

  int balanceSpin() const { return _spinBalance; }
  Seconds timeRemaining() const { return _timeRemaining; }

 private:
  void OnCreate() override;
  void Configure(SlotMachine& machine) const;

  void UnlockSpin();
  void CountDownForUnlockSpin();
  void OnStart();
  void OnUpdate();
  void OnSpinComplete(int reward);
  void OnPlaySound(float volume) const;
  void ShowBalance() const;

  Handle<SlotMachine> _slotMachine;
  Handle<TimerElapsed> _timer;
  Config _config;
  Callbacks _callbacks;
  std::chrono::seconds _cooldownTime = 30s;
  Seconds _timeRemaining{};
  int _spinBalance = 0;
  Subscriptions _machineEvents;
};

}  // namespace Poker
