/*
 * Plays the small effects of the table: vibration, counting numbers, cards popping in or turning
 * over, and chips flying. Those that change size set the first frame at once and leave the rest to
 * a tween. Flying chips are marked with a style class, by which StopChips finds them again.
 */
#include "screens/table/TableEffects.h"

#include <cmath>

#include "foundation/SoundManager.h"
#include "services/DeviceServices.h"

namespace Poker::TableEffects {
namespace {

constexpr float kLightAmplitude = 2.5F;
constexpr float kFirmAmplitude = 5.5F;
constexpr Seconds kVibrationTime = 250ms;

constexpr Seconds kTurnOverTime = 180ms;
constexpr Seconds kChipFlightTime = 1s;
constexpr float kChipsLandVolume = 0.4F;
constexpr std::string_view kFlyingClass = "flying-chips";

}  // namespace

void VibrateLightly() { DeviceServices::Vibrate(kLightAmplitude, 0, kVibrationTime); }

void VibrateFirmly() { DeviceServices::Vibrate(kFirmAmplitude, 0, kVibrationTime); }

void Counter::Count(int from, int to, Seconds duration) {
  // Set also stops a count still running, which would otherwise write to the same label.
  Set(from);
  _count = _label->Animate(
      {.from = static_cast<double>(from),
       .to = static_cast<double>(to),
       .duration = duration,
       .timeBase = TimeBase::Unscaled,
       .onUpdate = [label = _label](double value) { label->setText(std::to_string(std::lround(value))); }});
}

void Counter::Set(int value) {
  _count.Kill();
  _label->setText(std::to_string(value));
}

void Counter::Clear() {
  _count.Kill();
  _label->setText({});
}

void PopIn(UI::Element& element, Seconds duration) {
  const auto scaleTo = [&element](double scale) { SetScale(element, scale); };
  scaleTo(0);
  element.Animate({.duration = duration, .timeBase = TimeBase::Unscaled, .onUpdate = scaleTo});
}

// Only the width grows, from nothing to full, so the card seems to turn about its upright axis.
void TurnOver(UI::Element& card) {
  const auto widen = [&card](double width) { card.style().setScale({static_cast<float>(width), 1}); };
  widen(0);
  card.Animate({.duration = kTurnOverTime, .timeBase = TimeBase::Unscaled, .onUpdate = widen});
}

void SetScale(UI::Element& element, double scale) {
  element.style().setScale({static_cast<float>(scale), static_cast<float>(scale)});
}

void ReParent(UI::Element& child, UI::Element& parent, Seconds duration, std::function<void()> onComplete) {
  // Read before the move, since the new parent changes where the child lies. PlaceAt then puts it
  // back at this spot, and the translation runs down to zero, its natural place in the new parent.
  const UI::Vec2 onScreen = child.LocalToWorld({});
  child.MoveTo(parent);
  child.style().setPosition(UI::Position::Absolute);
  PlaceAt(child, onScreen);
  child.AnimateTranslation({}, duration, Ease::Linear, std::move(onComplete));
}

void PlaceAt(UI::Element& element, UI::Vec2 onScreen) {
  // A translation counts from the layout position: for a target at 120 in the parent and a layout
  // position of 20, it is 100.
  element.setTranslation(element.parent()->WorldToLocal(onScreen) - element.layout().position());
}

void FlyChips(UI::Element& chips, UI::Element& destination, std::function<void()> onLanded) {
  chips.AddClass(kFlyingClass);
  ReParent(chips, destination, kChipFlightTime, [&chips, onLanded = std::move(onLanded)] {
    SoundManager::Play(AudioClips::ChipSound, kChipsLandVolume);
    if (onLanded) onLanded();
    // Removed last, so the chips still exist while onLanded runs.
    chips.Remove();
  });
}

// Searches anew after each removal until no flying chips are left, however many were under way.
void StopChips(UI::Element& destination) {
  while (UI::Element* chips = destination.FindByClass(kFlyingClass)) chips->Remove();
}

}  // namespace Poker::TableEffects
