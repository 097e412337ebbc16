/*
 * Maps a position along the track to a whole number and shows it through the fill's width and the
 * thumb's place. `Press` captures the pointer, `Drag` follows it and `Release` makes the page
 * step; `_following` says whether the value tracks the finger during this press. Changes by hand
 * go through `setValue`, which sends the event, while the constructor and the attributes set the
 * value silently.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace Poker::UI {
namespace {

// How far a finger may wander and still be tapping.
constexpr float kTapSlop = 10;

}  // namespace

Slider::Slider()
    : _track(EmplacePart("", "slider-track")),
      _fill(_track.Emplace("", "slider-fill")),
      _thumb(_track.Emplace("", "slider-thumb")) {
  AddTypeName("Slider");
  On<PointerDownEvent>([this](PointerDownEvent& event) { Press(event); });
  On<PointerMoveEvent>([this](PointerMoveEvent& event) { Drag(event); });
  On<PointerUpEvent>([this](PointerUpEvent& event) { Release(event); });
  SetValueWithoutNotify(_value);
}

void Slider::setValue(int value) {
  ChangeEvent<int> change;
  change.previousValue = _value;
  SetValueWithoutNotify(value);
  change.newValue = _value;
  // Compared after clamping, so asking for 50 at the top of a range that ends at 10 sends nothing.
  if (change.newValue != change.previousValue) Send(change);
}

void Slider::SetValueWithoutNotify(int value) {
  // The low end is applied last and wins when the ends are crossed: 8 and 3 give 8. `std::clamp`
  // is undefined for such a range.
  _value = std::max(_lowValue, std::min(value, _highValue));
  const Length along = Percent(100 * FractionOf(_value));
  _fill.style().setWidth(along);
  _thumb.style().setLeft(along);
}

void Slider::setLowValue(int lowValue) {
  _lowValue = lowValue;
  // Needed even when the value stays the same, because its place along the track changes with the
  // range.
  setValue(_value);
}

void Slider::setHighValue(int highValue) {
  _highValue = highValue;
  setValue(_value);
}

Vec2 Slider::PositionOf(int value) const {
  const Vec2 size = _track.layout().size();
  return _track.LocalToWorld({size.x * FractionOf(value), size.y / 2});
}

void Slider::ApplyAttributes(const Attributes& attributes) {
  Element::ApplyAttributes(attributes);
  _lowValue = attributes.GetInt("low-value", _lowValue);
  _highValue = attributes.GetInt("high-value", _highValue);
  _pageSize = attributes.GetInt("page-size", _pageSize);
  // Read after both ends, so the value is clamped to the new range.
  SetValueWithoutNotify(attributes.GetInt("value", _value));
}

void Slider::Press(PointerDownEvent& event) {
  event.StopPropagation();
  CapturePointer();
  _pressPosition = event.position;
  // A press on the thumb does not nudge the value: it may be about to be dragged, or left alone.
  _following = _pageSize <= 0 && !_thumb.Contains(*event.target);
  if (_following) setValue(ValueAt(event.position));
}

void Slider::Drag(PointerMoveEvent& event) {
  // The capture can pass to another element during the press, and from then on the moves are not
  // for this slider.
  if (!hasPointerCapture()) return;
  event.StopPropagation();
  // Once the finger has gone beyond the slop it stays in follow mode, even if it comes back, and
  // `Release` then makes no page step.
  _following = _following || (event.position - _pressPosition).Length() > kTapSlop;
  if (_following) setValue(ValueAt(event.position));
}

void Slider::Release(PointerUpEvent& event) {
  if (!hasPointerCapture() || _following || _thumb.worldBounds().Contains(_pressPosition)) return;
  // Widened to 64 bits, since the difference of two ints may not fit in one.
  const std::int64_t distance = std::int64_t{ValueAt(event.position)} - _value;
  // With a page of 10 and a value of 20, a tap at 75 gives 30 and a tap at 24 gives 24, so a step
  // never passes the finger.
  setValue(_value + static_cast<int>(std::clamp<std::int64_t>(distance, -std::abs(_pageSize), std::abs(_pageSize))));
}

float Slider::FractionOf(int value) const {
  const double range = static_cast<double>(_highValue) - _lowValue;
  // An empty or crossed range has no fraction, so the thumb goes to the start.
  return range > 0 ? static_cast<float>((static_cast<double>(value) - _lowValue) / range) : 0;
}

int Slider::ValueAt(Vec2 position) const {
  const double width = _track.layout().width;
  // A track without width, as before layout, gives the low end and avoids a division by zero.
  const double fraction = width > 0 ? std::clamp(_track.WorldToLocal(position).x / width, 0.0, 1.0) : 0;
  // On a range from 0 to 10 and a track of 200, x = 134 gives 6.7, which rounds to 7.
  return static_cast<int>(std::lround(std::lerp(static_cast<double>(_lowValue), _highValue, fraction)));
}

}  // namespace Poker::UI
