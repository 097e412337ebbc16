// Runs one fortune wheel: dresses it, counts down to its free spin, and until then offers a spin for an advert or, when
// none is ready, for coins. It keeps the machine in step with the wallet but moves no coins and stores nothing; whoever
// calls `Init` does that in the callbacks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "minigames/wheel/FWModes.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/ui/Element.h"

namespace Poker {

class FWMachine;
class TimerElapsed;

class FortuneWheelUIController final : public Component {
 public:
  enum class CoinsPanelState { disabled = 0, enabled = 1 };
  enum class MachineStandState { noStand = 0, hasStand = 1 };

  struct Config {
    CoinsPanelState coinsPanel = CoinsPanelState::disabled;
    MachineStandState machineStand = MachineStandState::noStand;
    std::vector<std::string> animationOnSpinEnd{};
    std::vector<std::string> coinAddAnimation{};
    std::vector<std::string> coinDeductAnimation{};
    std::string wheelBg{};
    std::string machineBg{};
    std::string needleIcon{};
    std::string wheelKnobIcon{};
    std::optional<UI::FontWeight> slotFont{};
    UI::Color slotFontColor = UI::Color::White();
  };

  // Any may be absent.
  struct Callbacks {
    std::function<void(const std::string& timeText)> onTickUpdate{};
    std::function<void(int prize, FWPlayMode mode)> onSpinComplete{};
    std::function<void()> onFreeSpinReady{};
    std::function<void(int cost, FWPlayMode mode)> onSpinStart{};
    std::function<void()> onPlaySound{};
  };

  // Takes the first machine in `document`.
  FortuneWheelUIController(UI::Element& document, TimerElapsed& timer, Config config);

  // The wheel cannot be spun before this: nobody would pay its prize.
  void Init(Seconds waitingTime, int paidSpinCost, int playerCoins, std::chrono::seconds cooldownTime,
            Callbacks callbacks, FWNeedlePos needlePos);

  bool freeSpinIsReady() const { return _freeSpinIsReady; }
  Seconds timeRemaining() const { return _timeRemaining; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationQuit() override;

  void OnTickSoundPlay() const;
  void OnLoad();
  void UnlockFreeSpin();
  void CountDownFreeSpin();
  void OnCountdownStart();
  void OnCountdownUpdate();
  void OnCountdownEnd();
  void OnRewardAdLoadedEvent(bool succes);
  void OfferAdvertOrPaidSpin();
  void OnSpinComplete(int prize, FWPlayMode mode);

  Handle<FWMachine> _fortuneWheel;
  TimerElapsed& _timer;
  Config _config;
  Callbacks _callbacks;
  Seconds _timeRemaining = 60s;
  std::chrono::seconds _cooldownTime{};
  bool _isInitialized = false;
  bool _freeSpinIsReady = false;
  bool _isVideoAdReady = false;
  bool _coolDownComplete = false;
  Subscriptions _spinnerEvents;
  Subscriptions _outsideEvents;
};

}  // namespace Poker
