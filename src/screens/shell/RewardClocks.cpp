/*
 * Starts the fortune wheel and the slot machine with the cooldown they still have left. For each
 * game the cloud data is fetched, the cooldown is measured against the network time, and the
 * controller gets callbacks that pay out coins and write the new state back. These steps are
 * chained through callbacks, so a game is initialised only after its data has arrived.
 */
#include "screens/shell/RewardClocks.h"

#include <algorithm>

#include "flow/GameManager.h"
#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "foundation/SoundManager.h"
#include "minigames/slots/SlotMachineUIController.h"
#include "minigames/wheel/FortuneWheelUIController.h"
#include "platform/runtime/ParseInt.h"

namespace Poker {
namespace {

// One configured number, in seconds, serves both games.
std::chrono::seconds ConfiguredCooldown() {
  return std::chrono::seconds(Facade::ugs()->GetConfigNumber(GameUtils::TD_COOLDOWNTIME));
}

void StoreSpinsLeft(int spins) { Facade::ugs()->PushData(GameUtils::PTD_SLOTS_REMAINING, std::to_string(spins)); }

}  // namespace

std::string FormatRewardTime(DateTime time) { return FormatDateTime(time, "%m/%d/%Y %H:%M:%S"); }

std::optional<DateTime> ParseRewardTime(std::string_view text) {
  using namespace std::chrono;
  constexpr std::string_view kForm = "MM/dd/yyyy HH:mm:ss";
  if (text.size() != kForm.size()) return std::nullopt;
  const auto field = [&](std::string_view letters) {
    // kForm doubles as a map of positions: "yyyy" is found at 6, so the four characters from there
    // are the year. Letter case matters, since "MM" finds the month at 0 and "mm" the minutes at
    // 14.
    return ParseInt(text.substr(kForm.find(letters), letters.size())).value_or(0);
  };
  const year_month_day date = year(field("yyyy")) / field("MM") / field("dd");
  // Catches a month of 0 or 13, and text that is no number, which reads as 0. An hour of 25 gets
  // past and rolls over to 01 of the next day, so the comparison with the text below rejects it.
  if (!date.ok()) return std::nullopt;
  const DateTime time = local_days(date) + hours(field("HH")) + minutes(field("mm")) + seconds(field("ss"));
  // Whatever else is wrong with the text shows when the time is written back.
  return FormatRewardTime(time) == text ? std::optional(time) : std::nullopt;
}

// With a cooldown of 3600 s and a reward 600 s ago, 3000 s are left. After 4000 s the difference
// is -400 s, which becomes 0. A stored text that cannot be parsed also gives 0.
std::chrono::seconds CooldownLeft(std::string_view storedTime, DateTime now, std::chrono::seconds cooldownTime) {
  const std::optional<DateTime> last = ParseRewardTime(storedTime);
  return last ? std::max(cooldownTime - (now - *last), 0s) : 0s;
}

// The slot machine's two keys are read together, so that it never starts with a guess at its spins.
void RewardClocks::StartClocks() {
  Facade::ugs()->GetDataForKey(GameUtils::PTD_SPINWHEEL_LASTREWARD,
                               lifetime().Guard([this](const CloudData& data) { SetUpFortuneWheel(data); }));
  Facade::ugs()->GetDataForKeys({GameUtils::PTD_SLOTS_REMAINING, GameUtils::PTD_SLOTS_LASTREWARD},
                                lifetime().Guard([this](const CloudData& data) { SetUpSlots(data); }));
}

void RewardClocks::SetUpFortuneWheel(const CloudData& data) {
  // No data at all leaves the wheel uninitialised, unlike data that merely lacks the key, which
  // counts as no cooldown left.
  if (!data) return;
  MeasureCooldown(data, GameUtils::PTD_SPINWHEEL_LASTREWARD, [this](Seconds timeLeft) {
    // Read only once the cooldown is known, so the balance handed to the wheel is the one at that
    // moment.
    const int paidTurnCost = Facade::ugs()->GetConfigNumber(GameUtils::TD_PAIDTURNCOST);
    InitFortuneWheel(timeLeft, paidTurnCost, PlayerPreference::coins(), ConfiguredCooldown());
  });
}

void RewardClocks::SetUpSlots(const CloudData& data) {
  if (!data) return;
  int spins = SlotMachineUIController::kTotalSpins;
  // A missing count gives the full set of spins and stores it; a stored count that is not a number
  // is taken as 0.
  if (const auto stored = data->find(GameUtils::PTD_SLOTS_REMAINING); stored != data->end()) {
    spins = ParseInt(stored->second).value_or(0);
  } else {
    StoreSpinsLeft(spins);
  }
  MeasureCooldown(data, GameUtils::PTD_SLOTS_LASTREWARD,
                  [this, spins](Seconds timeLeft) { InitSlots(timeLeft, ConfiguredCooldown(), spins); });
}

void RewardClocks::MeasureCooldown(const CloudData& data, const char* key,
                                   std::function<void(Seconds)> onMeasured) const {
  const auto stored = data->find(key);
  if (stored == data->end()) {
    StoreNow(key);
    // Answers at once, without waiting for the network time that StoreNow asks for.
    onMeasured(0s);
    return;
  }
  // The stored text is copied into the callback, because `data` is only a reference and may be
  // gone when the time arrives.
  Facade::gameManager()->GetNetworkTime(
      lifetime().Guard([last = stored->second, onMeasured = std::move(onMeasured)](DateTime now) {
        onMeasured(CooldownLeft(last, now, ConfiguredCooldown()));
      }));
}

// Writes the network time, the same clock that MeasureCooldown compares with; another clock would
// shift the cooldown.
void RewardClocks::StoreNow(const char* key) const {
  Facade::gameManager()->GetNetworkTime(
      lifetime().Guard([key](DateTime now) { Facade::ugs()->PushData(key, FormatRewardTime(now)); }));
}

void RewardClocks::InitFortuneWheel(Seconds timeRemaining, int paidTurnCost, int coins,
                                    std::chrono::seconds cooldownTime) {
  const auto onPrize = [this](int prize, FWPlayMode mode) {
    // Only a free turn restarts the cooldown. A paid one leaves the stored time as it is.
    if (mode == FWPlayMode::free) StoreNow(GameUtils::PTD_SPINWHEEL_LASTREWARD);
    PlayerPreference::AddCoins(prize);
  };
  const auto onStart = [paidTurnCost](int /*cost*/, FWPlayMode mode) {
    // A paid turn is charged when it starts and its prize added when it ends: a cost of 100 and a
    // prize of 250 leave 150 more.
    if (mode == FWPlayMode::paid) PlayerPreference::AddCoins(-paidTurnCost);
  };
  _fortuneWheelController.Init(timeRemaining, paidTurnCost, coins, cooldownTime,
                               {.onSpinComplete = lifetime().Guard(onPrize),
                                .onSpinStart = onStart,
                                .onPlaySound = [] { SoundManager::Play(AudioClips::ButtonClick); }},
                               FWNeedlePos::top);
}

void RewardClocks::InitSlots(Seconds timeRemaining, std::chrono::seconds cooldownTime, int spinsRemaining) {
  const auto onPrize = [this](int reward, int spinsLeft) {
    SoundManager::Play(AudioClips::GameWin);
    PlayerPreference::AddCoins(reward);
    StoreSpinsLeft(spinsLeft);
    // The count is stored after every spin, but the cooldown starts with the last one: going from
    // 2 to 1 writes the count alone, going from 1 to 0 also the time.
    if (spinsLeft == 0) StoreNow(GameUtils::PTD_SLOTS_LASTREWARD);
  };
  _slotMachineController.Init(timeRemaining, cooldownTime, spinsRemaining,
                              {.onPlaySound = [](float /*volume*/) { SoundManager::Play(AudioClips::ButtonTap); },
                               .onSpinComplete = lifetime().Guard(onPrize)});
}

}  // namespace Poker
