// A spin of the slot machine: the reels speed up, cruise and slow down, and each then stops on its drawn symbol.
#include <algorithm>

#include "foundation/GameUtils.h"
#include "minigames/MiniGameParts.h"
#include "minigames/PrizeBadge.h"
#include "minigames/slots/SlotMachine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "toolkit/DialogBox.h"
#include "toolkit/TimerElapsed.h"

namespace Poker {
namespace {

constexpr auto _cls_matchingReel = "sm-reel-bg--matching";

// These hold until the first StepVelocities. They may lie outside a reel's limits, since that step
// clamps them into range.
constexpr SlotMachine::PerReel kStartVelocities{1000, 750, 500};
constexpr float kVelocityWeightDefault = 500;
// With the default duration of 3 s the limit is 45 s.
constexpr int kSpinClockFactor = 15;  // How many nominal durations a spin may take.
constexpr auto kLandingTime = 300ms;
// A longer frame is played in steps of this length, so that a spin takes the same course at any frame rate.
constexpr Seconds kLongestStep = 20ms;

// A tick's volume is velocity * 0.001 + 0.5, kept within 0.6 and 0.9: a velocity of 250 gives
// 0.75, and 400 or more gives 0.9.
constexpr float kVolumePerVelocity = 0.001F;
constexpr float kBaseVolume = 0.5F;
constexpr float kSoftestTick = 0.6F;
constexpr float kLoudestTick = 0.9F;

}  // namespace

rws SlotMachine::RandomWinningSequence() const { return _playing ? _currentRws : _paytable.Draw(Random::Shared()); }

// Without reels there is nothing to spin, and StartSpin indexes `_reels` unchecked, so the empty
// case has to be turned away here.
void SlotMachine::Play() {
  if (!_canPlay || _playing || _reels.empty()) return;
  const auto onProbed = [this](bool connected) {
    if (connected) return StartSpin();
    DialogBox::HideLoadingScreenWithoutCallback();
    DialogBox::ShowToastMessage("Please check your internet connection.");
  };
  GameUtils::CheckInternetConnection(onProbed, kSpinProbeTimeout);
}

void SlotMachine::StartSpin() {
  _phase = Phase::SpeedingUp;
  _timeElapsed = _soundNextTriggerTime = {};
  _velocityWeight = kVelocityWeightDefault;
  // With 3 s and a speed of 0.1 the velocities change about every 0.3 s, the first time 0.3 s into
  // the spin.
  _velocityNextUpdateTime = _velocityUpdateRate = _motion.minimumSpinDuration * _spinningSpeed;
  _reelSoftSnapCount = 0;

  ApplyVelocityLimits();
  for (int id = 0; id < kReelCount; ++id) {
    // A reel still marked as snapped would not roll, and with all three marked the first frame
    // would end the spin.
    _reels[id].isSnapped = false;
    _reels[id].velocity = kStartVelocities[id];
    _reels[id].bgPanel().RemoveClass(_cls_matchingReel);
  }
  _prizeBadge->Hide();

  // Must come before `_playing` is set: from then on RandomWinningSequence returns `_currentRws`
  // and would repeat the last spin's outcome.
  _currentRws = RandomWinningSequence();
  Log::Info("Winning Sequence: {}", _paytable.Describe(_currentRws));
  _playing = true;
  TogglePlayButton();
  TriggerPlay();
}

// The tween serves as a frame clock: its value is ignored, and each update moves the spin on by
// the frame's own time. RunSlotMachine kills it once all reels are caught, so running to the end
// is the exception.
void SlotMachine::TriggerPlay() {
  const Seconds limit = _motion.minimumSpinDuration * kSpinClockFactor;
  // Only velocities too low to bring a symbol round can get here. The player is paid all the same.
  const auto onRunOut = [this] {
    Log::Error("SlotMachine: The game was stopped incomplete.");
    for (int id = 0; id < kReelCount; ++id) {
      // A caught reel has its landing under way. Starting a second one would count it twice in
      // OnReelSettled.
      if (_reels[id].isSnapped) continue;
      _reels[id].StopOn(_currentRws.ws[id]);
      ResetItemPosition(id);
    }
  };
  _tweenObj =
      Tween::Start(lifetime(), {.duration = limit,
                                .onUpdate = [this, limit](double) { RunSlotMachine(std::min(Clock::Delta(), limit)); },
                                .onComplete = onRunOut});
}

void SlotMachine::OnTimeElapsed(TimerElapsed& /*sender*/, const ElapsedEventArgs& e) { RunSlotMachine(e.deltaTime); }

// False as soon as the last reel is caught, while `_playing` stays true until the last landing has
// ended.
bool SlotMachine::AreReelsRolling() const { return _playing && !std::ranges::all_of(_reels, &SMReel::isSnapped); }

// A frame of 50 ms is played as steps of 20, 20 and 10 ms. Ticks are tried only in the frame's
// last stretch, shorter than the least time between two of them, so a frame sounds at most one.
void SlotMachine::RunSlotMachine(Seconds frameTime) {
  const Seconds frameEnd = _timeElapsed + frameTime;
  for (Seconds left = frameTime; left > 0s && AreReelsRolling(); left -= kLongestStep) {
    const Seconds step = std::min(left, kLongestStep);
    _timeElapsed += step;
    RollReels(step);
    ControlScrollEasing();
    // The ticks of a long frame would all sound at once.
    if (frameEnd - _timeElapsed < _motion.rollingSoundUpdateRatio) PlayRollingSound();
  }
  if (!AreReelsRolling()) return _tweenObj.Kill();
  // Symbols are placed once a frame, after all its steps. Caught reels are left out because their
  // landing tween moves the drawn symbol.
  for (const SMReel& reel : _reels) {
    if (!reel.isSnapped) reel.PlaceItems();
  }
}

void SlotMachine::RollReels(Seconds time) {
  for (int id = 0; id < kReelCount; ++id) {
    // Until the landing phase no stop symbol is passed, so the drawn symbol can go round without
    // being caught.
    const auto stopSymbol = _phase == Phase::Landing ? std::optional(_currentRws.ws[id]) : std::nullopt;
    if (!_reels[id].isSnapped && _reels[id].Roll(time, _metrics, stopSymbol)) ResetItemPosition(id);
  }
}

void SlotMachine::ControlScrollEasing() {
  const Seconds duration = _motion.minimumSpinDuration;
  if (_phase == Phase::SpeedingUp) {
    // By default the reels speed up for 0.9 s, cruise until 1.5 s have passed and then slow down
    // step by step.
    if (_timeElapsed < duration * _motion.velocityIncreaseRatio) {
      if (_timeElapsed > _velocityNextUpdateTime) StepVelocities(+1);
      return;
    }
    _phase = Phase::SlowingDown;
    _velocityWeight = kVelocityWeightDefault;
    _velocityNextUpdateTime = _timeElapsed + _velocityUpdateRate;
  }

  const bool isLate = duration - _timeElapsed < duration * _motion.velocityDecreaseRatio;
  if (_phase != Phase::SlowingDown || !isLate || _timeElapsed <= _velocityNextUpdateTime) return;
  StepVelocities(-1);
  // The exact comparison of floats works because clamp returns the limit itself once a reel would
  // drop below it. Landing waits for the slowest to get there, so all reels become free to stop at
  // the same moment.
  if (std::ranges::all_of(_reels, [](const SMReel& reel) { return reel.velocity == reel.minVelocity; })) {
    _phase = Phase::Landing;
  }
}

void SlotMachine::StepVelocities(float direction) {
  _velocityNextUpdateTime = _timeElapsed + _velocityUpdateRate;
  for (SMReel& reel : _reels) {
    // The weight grows by one with each reel, not each step: 500, 501, 502, then 503 and so on.
    // Within limits of 700 and 2000 the first reel goes 1000, 1500, 2000, and after the weight is
    // reset 1500, 997, 700.
    reel.velocity = std::clamp(reel.velocity + direction * _velocityWeight++, reel.minVelocity, reel.maxVelocity);
  }
}

// The rest of the band is in place already; the drawn symbol eases there from where it was caught.
void SlotMachine::ResetItemPosition(int reelId) {
  const auto place = [this, reelId](double depth) { _reels[reelId].PlaceItem(_currentRws.ws[reelId], depth); };
  // Puts the symbol at its starting depth at once, without waiting for the tween's first update.
  // OutBack then carries it slightly past 0 before it comes to rest.
  place(_metrics.snapDepth);
  Tween::Start(lifetime(), {.from = _metrics.snapDepth,
                            .to = 0,
                            .duration = kLandingTime,
                            .ease = Ease::OutBack,
                            .onUpdate = place,
                            .onComplete = [this, reelId] { OnReelSettled(reelId); }});
}

void SlotMachine::OnReelSettled(int reelId) {
  PlayTickSound(_reels[reelId]);
  // Counts finished landings, so the reels may settle in any order and only the last one goes on
  // to the result.
  if (++_reelSoftSnapCount < kReelCount) return;

  // Cleared before onComplete is raised, so that a handler which refreshes the play button or
  // calls Play finds the spin over.
  _playing = false;
  for (int id = 0; id < kReelCount; ++id) {
    // Marks each reel whose symbol occurs more than once: for a draw of the form A, B, A the first
    // and third.
    _reels[id].bgPanel().EnableClass(_cls_matchingReel, std::ranges::count(_currentRws.ws, _currentRws.ws[id]) > 1);
  }
  _prizeBadge->Show(_currentRws.reward);
  Log::Info("{}", ResultBreakdownValueInString());
  onComplete.Raise(_currentRws.reward);
}

// The first reel is heard while it rolls, and then the fastest of the others.
void SlotMachine::PlayRollingSound() {
  if (_timeElapsed <= _soundNextTriggerTime) return;
  // The search runs from the back, so among equal velocities the later reel is heard.
  const SMReel& source = !_reels.front().isSnapped
                             ? _reels.front()
                             : *std::ranges::max_element(_reels.rbegin(), _reels.rend(), {}, &SMReel::velocity);
  // The next trigger time stays untouched here, so the following step may try again at once.
  if (!source.tickingSymbol()) return;
  _soundNextTriggerTime = _timeElapsed + _motion.rollingSoundUpdateRatio;
  PlayTickSound(source);
}

void SlotMachine::PlayTickSound(const SMReel& reel) const {
  onPlayTickSound.Raise(std::clamp(reel.velocity * kVolumePerVelocity + kBaseVolume, kSoftestTick, kLoudestTick));
}

}  // namespace Poker
