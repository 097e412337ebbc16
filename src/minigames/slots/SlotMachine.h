// A three-reel slot machine with a play button. It draws the outcome before the reels move, lands them on it and then
// reports the reward; it knows nothing of coins, spin balances or cooldowns. SlotMachine.cpp builds and dresses it, and
// SlotMachineSpin.cpp runs a spin.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "minigames/slots/Paytable.h"
#include "minigames/slots/SMReel.h"
#include "platform/runtime/Event.h"
#include "platform/ui/Label.h"

namespace Poker {

class PrizeBadge;
class TimerElapsed;
struct ElapsedEventArgs;

class SlotMachine : public UI::Element {
 public:
  using PerReel = std::array<float, kReelCount>;

  // An image or a font that is not given stays as it is.
  struct Look {
    std::string reelBg{};
    std::string slotButton{};
    std::string slotButtonPanelBg{};
    std::string reelOverlay{};
    std::optional<UI::FontWeight> font{};
    UI::Color fontColor = UI::Color::Black();
    float fontSize = 35;
  };

  // How the reels speed up and slow down. Velocities are in layout units a second.
  struct ScrollVelocitySettings {
    PerReel minVolocity{700, 1100, 1500};
    Seconds minimumSpinDuration = 3s;
    double velocityIncreaseRatio = 0.3;  // The first share of the duration, in which the reels speed up.
    double velocityDecreaseRatio = 0.5;  // The last share, from which on they slow down.
    PerReel maxVelocity{2000, 2000, 2000};
    Seconds rollingSoundUpdateRatio = 70ms;  // The least time between two ticks.
  };

  SlotMachine();

  // Builds the reels, once, from the images given to `UpdateItemsList`.
  void CreateReels();
  void InitReels() { CreateReels(); }

  // Nine images, whose file names become the symbols' names. Any other number is refused.
  void UpdateItemsList(const std::vector<std::string>& items);
  // Nine prices. Any other number is refused.
  void UpdateItemPriceList(const std::vector<int>& priceList);
  // A bonus that is not above 0 is ignored.
  void Update1x2PairBonus(int bonus);
  void Update1x3PairBonus(int bonus);
  // The share of the spin's duration between two changes of velocity, kept within 0.0125 and 0.2.
  void UpdateRollingSpeed(double speed);
  // Kept within 2 and 6 seconds.
  void UpdateMinimumSpinDuration(std::chrono::seconds duration);
  void UpdateScrollVelocitySettings(const ScrollVelocitySettings& settings);
  void UpdateUIProperties(const Look& look);

  // Starts a spin, if one is allowed and the device is online.
  void Play();
  // Dims the play button unless a spin is allowed now.
  void TogglePlayButton();
  // A fresh draw; while a spin runs, that spin's outcome.
  rws RandomWinningSequence() const;
  std::string ResultBreakdownValueInString() const { return _paytable.Breakdown(_currentRws); }
  // Moves a spin on by the event's frame time.
  void OnTimeElapsed(TimerElapsed& sender, const ElapsedEventArgs& e);

  const Paytable& paytable() const { return _paytable; }
  UI::Label& playbuttonLabel() const { return *_playLabel; }
  bool isPlaying() const { return _playing; }
  bool canplay() const { return _canPlay; }
  void setCanplay(bool canPlay) { _canPlay = canPlay; }

  Event<float> onPlayTickSound;  // With its volume.
  Event<int> onComplete;         // Once for each spin, with the reward, when the third reel has settled.

 private:
  enum class Phase { SpeedingUp, SlowingDown, Landing };

  void BuildReelBox();
  std::string GetItemSprite(const std::string& name) const;
  void ReScaleHeight();
  void ApplyVelocityLimits();

  void StartSpin();
  void TriggerPlay();
  void RunSlotMachine(Seconds frameTime);
  void RollReels(Seconds time);
  void ControlScrollEasing();
  void StepVelocities(float direction);
  void ResetItemPosition(int reelId);
  void OnReelSettled(int reelId);
  void PlayRollingSound();
  void PlayTickSound(const SMReel& reel) const;
  bool AreReelsRolling() const;

  Paytable _paytable;
  std::vector<std::string> _icons;
  ScrollVelocitySettings _motion;
  double _spinningSpeed = 0.1;

  UI::Element* _buttonContainer = nullptr;
  UI::Element* _playButton = nullptr;
  UI::Label* _playLabel = nullptr;
  UI::Element* _engineBox = nullptr;
  UI::Element* _reelBox = nullptr;
  UI::Element* _reelBgContainer = nullptr;
  UI::Element* _reelContainer = nullptr;
  UI::Element* _itemSnappingLine = nullptr;
  UI::Element* _soundSnappingLine = nullptr;
  UI::Element* _overlay = nullptr;
  PrizeBadge* _prizeBadge = nullptr;
  std::vector<SMReel> _reels;
  ReelMetrics _metrics;

  bool _canPlay = false;
  bool _playing = false;
  rws _currentRws;
  Phase _phase = Phase::SpeedingUp;
  Seconds _timeElapsed{};
  float _velocityWeight = 0;
  Seconds _velocityUpdateRate{};
  Seconds _velocityNextUpdateTime{};
  Seconds _soundNextTriggerTime{};
  int _reelSoftSnapCount = 0;
  Tween _tweenObj;
};

}  // namespace Poker
