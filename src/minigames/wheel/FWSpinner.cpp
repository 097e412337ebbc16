/*
 * Fixes the prize when a spin starts and leaves it to a style transition to show it.
 * PlaySlotMachine rests the wheel at its last angle and draws; after a short delay Launch adds the
 * turning class, while a tween polls the rotation to raise ticks. A spin ends in OnComplete,
 * reached from the transition's end event or from FinishSpin, when a caller or the time limit cuts
 * it short. Both paths check _isPlaying, so a spin reports one prize. _wonAngle carries over
 * between spins, so the order of resetting and drawing matters.
 */
#include "minigames/wheel/FWSpinner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "minigames/MiniGameParts.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "toolkit/LabelAutoFit.h"
#include "toolkit/ResourceUrls.h"
#include "toolkit/UIButton.h"

namespace Poker {
namespace {

constexpr int kFullTurn = 360;
// 45 degrees: the width of a slot, and also the shift between a drawn id and the angle at which
// the wheel stops.
constexpr int uiTiltAngle = kFullTurn / FWSpinner::kSlotCount;

// Drawing slot i turns the label of slot 7 - i to the needle, so the rarest draw pays the last value.
constexpr std::array kSlotIds{0, 45, 90, 135, 180, 225, 270, 315};
constexpr std::array kSlotValues{100, 200, 300, 400, 500, 600, 700, 800};
// Weights in the order of kSlotIds. They add up to 100, so with the default values 800 has a
// weight of 2 in 100 and 100 has 30 in 100.
constexpr std::array<float, FWSpinner::kSlotCount> kProbsRatio{2, 3, 4, 6, 10, 20, 25, 30};

constexpr auto kLaunchDelay = 5ms;
constexpr auto kLongestSpin = 15s;
constexpr double kReadingsPerTurn = 100;
constexpr float kSpinEndFps = 23;
constexpr double kNeedleFlickAngle = -18;
constexpr auto kNeedleFlickTime = 160ms;

// The first class turns the wheel to that angle, several times round; the second holds it there.
std::string RotationClass(int angle) { return fmt::format("fw-spinner-animation-{}", angle); }
std::string RestClass(int angle) { return fmt::format("fw-spinner-rest-{}", angle); }

float ClampPercent(float percent) { return std::clamp(percent, 0.0F, 100.0F); }

}  // namespace

void FWSlot::SetValue(int newValue) {
  value = newValue;
  ui->setText(std::to_string(value));
}

// The callbacks keep a reference to flipBook, so it must outlive the playback.
void PlayOnce(SpriteAnimator& flipBook, const SpriteAnimator::SpriteSheet& frames, float fps) {
  flipBook.Play(frames, {.fps = fps,
                         .loopAnimation = false,
                         .callbackOnComplete = [&flipBook] { flipBook.setDisplayed(false); },
                         .callbackOnStart = [&flipBook] { flipBook.setDisplayed(true); }});
}

FWSpinner::FWSpinner() : Element("fw_spinner", "fw-spinner") {
  AddStyleSheet(ResourceUrls::kFortuneWheelStyle);
  _masterBox = &AddStyledChild(*this, "fw-spinner-master-box");
  _wheelBox = &AddStyledChild(*_masterBox, "fw-spinner-wheel-box");
  BuildSlots();
  _needle = &AddStyledChild(AddStyledChild(*_masterBox, "fw-spinner-needle-box"), "fw-needle");
  _knob = &AddStyledChild(*this, "fw-spinner-center-icon");

  _spinEndAnimation =
      &AddStyledChild<SpriteAnimator>(Emplace("fx-animator-box", "fw-spinner-master-box"), "fw-flip-book");
  _spinEndAnimation->setDisplayed(false);
  _playButton = &Emplace<UIButton>("Play");
  _playButton->setName("Play");

  On<UI::GeometryChangedEvent>([this] { ReCalcSpinnerHeight(); });
  _wheelBox->On<UI::TransitionEndEvent>([this] {
    // FinishSpin may already have ended this spin, and an end event that arrives after it must not
    // report the prize again.
    if (_isPlaying) OnComplete();
  });
}

void FWSpinner::BuildSlots() {
  Element& group = AddStyledChild(*_wheelBox, "fw-slot-group");
  for (int index = 0; index < kSlotCount; ++index) {
    Element& slot = group.Emplace(fmt::format("fw_slot_{}", index), fmt::format("fw-slot fw-slot{}", index));
    auto& label = slot.Emplace("fw_slot_label_container_1", "fw-slot-label-container").Emplace<LabelAutoFit>();
    _slots[index] = {.ui = &label, .id = kSlotIds[index]};
    // SetValue writes through ui, so the slot has to be filled in first.
    _slots[index].SetValue(kSlotValues[index]);
    // The name comes from the default value and stays when SetSlotValues changes the text.
    label.AddClass("fw-slot-label").setName(label.text());
  }
}

// ---- Prizes

int FWSpinner::GetSlotValue(int slotId) const {
  if (std::ranges::count(kSlotIds, slotId) == 0) {
    Log::Error("Invalid slot id '{}'. The slot ID must be between these values ({})", slotId,
               fmt::to_string(fmt::join(kSlotIds, ",")));
    return -1;
  }
  // Labels run against the drawn ids: id 0 looks up 360 - 0 - 45 = 315, the last label, and id 315
  // looks up 0, the first. The check above guarantees a match, so the result can be dereferenced.
  return std::ranges::find(_slots, kFullTurn - slotId - uiTiltAngle, &FWSlot::id)->value;
}

void FWSpinner::SetSlotValues(const std::vector<int>& newValues) {
  if (newValues.size() != kSlotCount) return Log::Error("Invalid array lenth. Length must be {}", kSlotCount);
  for (int index = 0; index < kSlotCount; ++index) _slots[index].SetValue(newValues[index]);
}

// ---- Looks

void FWSpinner::ReSizeSpinner(float value, spinnerScalingMode scalingMode) {
  _spinnerSize = ClampPercent(value);
  _spinnerScaledMode = scalingMode;
  const bool byHeight = scalingMode == spinnerScalingMode::height;
  style().Set(byHeight ? UI::Property::Height : UI::Property::Width, UI::Percent(_spinnerSize));
}

// Keeps the wheel square by copying the side that was set in percent, whose length is known only
// after layout, to the other side.
void FWSpinner::ReCalcSpinnerHeight() {
  if (layout().size() == UI::Vec2{}) return;  // Its panel was closed in the frame that laid it out.
  if (_spinnerScaledMode == spinnerScalingMode::height) {
    style().setWidth(layout().height);
  } else {
    style().setHeight(layout().width);
  }
}

void FWSpinner::setLeft(float percent) { style().setLeft(UI::Percent(_offsets.left = ClampPercent(percent))); }

void FWSpinner::setNeedlePos(FWNeedlePos position) {
  _needlePos = position;
  // The enumerators are the angles themselves. This box holds both wheel and needle, so the drawn
  // prize still stops at the needle; the knob and the end animation lie outside it and do not
  // turn.
  _masterBox->style().setRotate(static_cast<float>(position));
}

void FWSpinner::UpdateSlotFont(std::optional<UI::FontWeight> font, UI::Color color) {
  for (const FWSlot& slot : _slots) {
    if (font) slot.ui->style().setFontWeight(*font);
    slot.ui->style().setColor(color);
  }
}

void FWSpinner::UpdateBackgroundImageProperties(const std::string& spinnerBg, const std::string& needle,
                                                const std::string& wheelKnob) {
  SetImageIfGiven(*_wheelBox, spinnerBg);
  SetImageIfGiven(*_needle, needle);
  SetImageIfGiven(*_knob, wheelKnob);
}

void FWSpinner::ResetSlotFontSize() {
  float largest = 0;
  for (const FWSlot& slot : _slots) largest = std::max(largest, slot.ui->resolvedStyle().fontSize);
  for (const FWSlot& slot : _slots) slot.ui->style().setFontSize(largest);
}

// ---- A spin

void FWSpinner::PlaySlotMachine(const std::function<void()>& callbackOnStart) {
  if (_isPlaying) return;
  _isPlaying = true;
  if (callbackOnStart) callbackOnStart();
  // Has to come before the draw, while _wonAngle is still the last prize's angle. Afterwards the
  // wheel would jump to the new prize before turning.
  ResetSlotPos();
  SetRandomSlot();
  // The delay keeps the unwinding and the new turning class in separate steps; when the same prize
  // is drawn twice, both use the same class.
  _nextStep.Start(kLaunchDelay, lifetime().Guard([this] { Launch(); }), TimeBase::Unscaled);
}

// Unwinds the last spin's whole turns without moving the wheel, so that the next turns as far even for the same prize.
void FWSpinner::ResetSlotPos() {
  for (const int angle : kSlotIds) {
    _wheelBox->RemoveClass(RotationClass(angle)).EnableClass(RestClass(angle), angle == _wonAngle);
  }
}

void FWSpinner::SetRandomSlot() {
  const int slotId = kSlotIds[Probability(kProbsRatio, Random::Shared().NextDouble())];
  // From here on the prize is settled: SetSlotValues during the spin changes the labels but not
  // the amount reported.
  _wonAmount = GetSlotValue(slotId);
  // Id 0 stops the wheel at 45 degrees; id 315 gives 360, which becomes 0.
  _wonAngle = (slotId + uiTiltAngle) % kFullTurn;
}

void FWSpinner::Launch() {
  _targetSlotAngle = GetSlotAngle();
  _wheelBox->AddClass(RotationClass(_wonAngle));

  // After one very long frame the end of the transition is still to be delivered, so it gets a frame's grace.
  const auto rescue = lifetime().Guard([this] {
    Log::Error("FortuneWheel: The game was stopped incomplete.");
    FinishSpin();
  });
  // The tween moves nothing itself. It polls for ticks, and if no end event has stopped it after
  // 15 seconds, it schedules the rescue.
  _tweenObj = Animate({.duration = kLongestSpin,
                       .onUpdate = [this](double) { PollTick(); },
                       .onComplete = [this, rescue] { _nextStep.Start(0s, rescue, TimeBase::Unscaled); }});
}

SlotAngle FWSpinner::GetSlotAngle() const {
  const double partOfTurn = std::fmod(_wheelBox->resolvedStyle().rotate / kFullTurn, 1.0);
  // Snaps to hundredths of a turn, or 3.6 degrees: a rotation of 100 is 27.8 hundredths, rounds to
  // 28 and reads as 100.8, with 135 as the next boundary. Just below a full turn it can read 360.
  const auto angle = static_cast<float>(std::nearbyint(partOfTurn * kReadingsPerTurn) * kFullTurn / kReadingsPerTurn);
  const int nextBoundary = (static_cast<int>(angle) / uiTiltAngle + 1) * uiTiltAngle;
  return {.Angle = angle, .TargetAngle = nextBoundary % kFullTurn};
}

// One tick for each boundary passed, but for that at 0 degrees, which only arms the next.
void FWSpinner::PollTick() {
  const SlotAngle current = GetSlotAngle();
  if (current.Angle == _targetSlotAngle.Angle) return;
  // A target of 0 means the end of the turn, and any positive reading exceeds it. Copying the
  // current target instead of comparing leaves it at 0 through the last eighth and makes it 45
  // once the reading has wrapped.
  if (current.Angle < kFullTurn && _targetSlotAngle.TargetAngle == 0) {
    _targetSlotAngle.TargetAngle = current.TargetAngle;
  } else if (current.Angle > static_cast<float>(_targetSlotAngle.TargetAngle)) {
    // With a target of 45, a reading of 50.4 ticks and moves the target on to 90, so further
    // readings up to 90 stay silent.
    _targetSlotAngle = current;
    _needleFlick.Kill();
    _needleFlick =
        Animate({.from = kNeedleFlickAngle, .to = 0, .duration = kNeedleFlickTime, .onUpdate = [this](double angle) {
                   _needle->style().setRotate(static_cast<float>(angle));
                 }});
    onTickSoundPlay.Raise();
  }
}

void FWSpinner::FinishSpin() {
  if (!_isPlaying) return;
  // _wonAngle is already the new prize's angle here, so this puts the wheel straight on the prize.
  ResetSlotPos();
  OnComplete();
}

void FWSpinner::OnComplete() {
  // Cleared before the events, so listeners find the wheel idle. Stopping the timer and the tween
  // also cancels a launch or a rescue that is still pending.
  _isPlaying = false;
  _nextStep.Stop();
  _tweenObj.Kill();
  onTickSoundPlay.Raise();
  // The mode is read now and not at the start, so a change during the spin would show up in the
  // report.
  onSpinComplete.Raise(_wonAmount, playMode);
  PlayOnce(*_spinEndAnimation, _postPlayAnimSpritesObj, kSpinEndFps);
}

}  // namespace Poker
