// Carries the mini-games' cooldowns and the slot machine's spins from one run to the next in the player's cloud data,
// and turns what the machines report into coins and sounds. Times come from the time service, not from the device.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/DateTime.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Component.h"
#include "services/UGSManager.h"

namespace Poker {

class FortuneWheelUIController;
class SlotMachineUIController;

// The stored form of a time: "03/01/2026 18:30:05".
std::string FormatRewardTime(DateTime time);
std::optional<DateTime> ParseRewardTime(std::string_view text);

// What is left at `now` of a cooldown that began at the stored time; nothing when that cannot be read.
std::chrono::seconds CooldownLeft(std::string_view storedTime, DateTime now, std::chrono::seconds cooldownTime);

class RewardClocks final : public Component {
 public:
  RewardClocks(FortuneWheelUIController& fortuneWheelController, SlotMachineUIController& slotMachineController)
      : _fortuneWheelController(fortuneWheelController), _slotMachineController(slotMachineController) {}

  // For when the player is signed in and the remote configuration has arrived. A machine whose data cannot be read
  // stays off.
  void StartClocks();

 private:
  using CloudData = UGSManager::CloudData;

  void SetUpFortuneWheel(const CloudData& data);
  void SetUpSlots(const CloudData& data);
  void InitFortuneWheel(Seconds timeRemaining, int paidTurnCost, int coins, std::chrono::seconds cooldownTime);
  void InitSlots(Seconds timeRemaining, std::chrono::seconds cooldownTime, int spinsRemaining);

  // Tells `onMeasured` how long the cooldown stored under `key` still runs.
  void MeasureCooldown(const CloudData& data, const char* key, std::function<void(Seconds timeLeft)> onMeasured) const;
  void StoreNow(const char* key) const;

  FortuneWheelUIController& _fortuneWheelController;
  SlotMachineUIController& _slotMachineController;
};

}  // namespace Poker
