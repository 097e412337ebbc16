/*
 * Slides a content element inside the view by one number, `_offset`. A press becomes a drag once
 * the finger has moved far enough; the drag moves the content and samples its speed, and the
 * release starts `_coasting`, which runs `Coast` until the content rests inside its range.
 * `setScrollOffset` ends any such motion first, while drags and coasting go through `MoveByUser`,
 * which leaves it running and allows a stretch.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/PanelState.h"

namespace Poker::UI {
namespace {

// How far a finger may wander and still be tapping.
constexpr float kDragThreshold = 14;
// In units a second. Slower than the first a fling is over; faster than the second, a touch only stops it.
constexpr float kRestSpeed = 12;
constexpr float kCatchSpeed = 200;
constexpr float kMaxSpeed = 8000;
// A finger that has rested this long before it lifts throws nothing.
constexpr Duration kFlingWindow = 100ms;
// The weight of the newest sample in the finger's speed.
constexpr float kSpeedSmoothing = 0.6F;
// Past an end the content follows the finger by this share at first, and not at all at the longest stretch.
constexpr float kStretchShare = 0.5F;
constexpr float kLongestStretch = 240;
// The time constant with which a fling dies past an end, in seconds.
constexpr float kBrakeTime = 0.03F;
// An offset this close to an end counts as being there.
constexpr float kSettled = 0.5F;
constexpr float kShortestThumb = 48;
constexpr auto kThumbLinger = 600ms;
constexpr std::string_view kThumbShownClass = "scroll-thumb--shown";

Duration Now() { return Clock::Now(TimeBase::Unscaled); }

}  // namespace

ScrollView::ScrollView() : _content(EmplacePart("", "scroll-content")), _thumb(EmplacePart("", "scroll-thumb")) {
  AddTypeName("ScrollView");
  On<PointerDownEvent>([this](PointerDownEvent& event) { Press(event); });
  On<PointerMoveEvent>([this](PointerMoveEvent& event) { Drag(event); });
  On<PointerUpEvent>([this] { Release(); });
  On<PointerCancelEvent>([this] { Release(); });
  On<WheelEvent>([this](WheelEvent& event) { Wheel(event); });
  On<GeometryChangedEvent>([this] { FitToContent(); });
  // The range depends on both sizes, so a change of either one fits the offset again.
  _content.On<GeometryChangedEvent>([this] { FitToContent(); });
}

void ScrollView::setDirection(ScrollDirection direction) {
  _direction = direction;
  EnableClass("scroll-view--horizontal", direction == ScrollDirection::Horizontal);
  // Going to 0 also clears the shift along the old axis, since `MoveContent` sets both axes.
  setScrollOffset(0);
}

void ScrollView::setScrollOffset(float offset) {
  _coasting.Kill();
  _velocity = 0;
  // A position that is set outright replaces a `ScrollTo` that is still waiting for a layout.
  _awaited = {};
  MoveContent(std::clamp(offset, 0.0F, maxScrollOffset()));
}

float ScrollView::maxScrollOffset() const {
  const Edges margins = _content.resolvedMargins();
  // The margins scroll along with the content: 900 units of content with margins of 10 at both
  // ends, in a view of 400, give a range of 520.
  const Vec2 outer = _content.layout().size() + Vec2{margins.left + margins.right, margins.top + margins.bottom};
  return layout().empty() ? 0 : std::max(0.0F, Along(outer - contentRect().size()));
}

void ScrollView::ScrollTo(Element& descendant) {
  if (!_content.Contains(descendant)) return;
  if (layout().empty()) {
    _awaited = &descendant;
    return;
  }
  float start = 0;
  // Adds up the positions from the descendant to this view, each relative to its parent.
  for (const Element* element = &descendant; element != this; element = element->parent()) {
    start += Along(element->layout().position());
  }
  const Rect view = contentRect();
  start -= Along(view.position());
  const float end = start + Along(descendant.layout().size());
  // With a view of 400 and an item from 500 to 560, an offset of 0 becomes 160, which shows the
  // item at the bottom edge, and an offset of 600 becomes 500, which shows it at the top. An item
  // longer than the view never has its start scrolled past.
  setScrollOffset(std::min(start, std::max(_offset, end - Along(view.size()))));
}

void ScrollView::ApplyAttributes(const Attributes& attributes) {
  Element::ApplyAttributes(attributes);
  setDirection(attributes.GetEnum(
      "direction", _direction, {{"vertical", ScrollDirection::Vertical}, {"horizontal", ScrollDirection::Horizontal}}));
  _elastic = attributes.GetBool("elastic", _elastic);
  _decelerationRate = attributes.GetFloat("deceleration-rate", _decelerationRate);
  _elasticity = attributes.GetFloat("elasticity", _elasticity);
}

void ScrollView::Press(PointerDownEvent& event) {
  // Touching a fast fling starts a drag at once, without the threshold, and `TakeOver` then rules
  // out a click. A slow one, or one past an end, is treated as an ordinary press that may still
  // become a tap.
  const bool catchesFling = _coasting.isPlaying() && std::abs(_velocity) > kCatchSpeed && Overshoot() == 0;
  if (catchesFling) {
    event.StopPropagation();
    BeginDrag(event.position);
    return;
  }
  _gesture = Gesture{.start = event.position, .press = panel()->state().pointer.pressNumber()};
}

void ScrollView::Drag(PointerMoveEvent& event) {
  // The press that began the gesture may have ended somewhere else, unseen.
  if (!_gesture || !panel() || _gesture->press != panel()->state().pointer.pressNumber()) return;
  if (!_gesture->dragging) {
    if (!WantsDrag(WorldToLocal(event.position) - WorldToLocal(_gesture->start))) return;
    event.StopPropagation();
    // The drag starts from where the finger is now and not from the press, so the content does not
    // jump by the threshold.
    BeginDrag(event.position);
    return;
  }
  event.StopPropagation();
  const float position = Along(WorldToLocal(event.position));
  // Old minus new: a finger that moves up by 10 raises the offset by 10.
  const float step = std::exchange(_gesture->lastPosition, position) - position;
  const bool stretching = Overshoot() * step > 0;
  // Stretched by 120, the content follows by 0.5 * (1 - 120 / 240), a quarter of the finger's
  // step. On the way back it follows in full.
  const float share = stretching ? kStretchShare * std::max(0.0F, 1 - std::abs(Overshoot()) / kLongestStretch) : 1;
  MoveByUser(_offset + step * share);

  // The clock moves once a frame, so all the moves of one frame make one sample.
  if (const Seconds elapsed = Now() - _gesture->sampleTime; elapsed > 0s) {
    const float speed =
        (std::exchange(_gesture->sampledPosition, position) - position) / static_cast<float>(elapsed.count());
    // Samples are blended: from rest, two samples of 1000 give 600 and then 840.
    _velocity = std::clamp(std::lerp(_velocity, speed, kSpeedSmoothing), -kMaxSpeed, kMaxSpeed);
    _gesture->sampleTime = Now();
  }
}

bool ScrollView::WantsDrag(Vec2 moved) const {
  const float along = Along(moved);
  const float across = Along({moved.y, moved.x});
  // A move mostly across the scroll direction is left alone, so a view that scrolls the other way
  // can have it.
  if (std::abs(along) < kDragThreshold || std::abs(along) < std::abs(across)) return false;
  if (CanScrollBy(-along)) return true;
  // At its end, a view inside another one leaves the drag to that.
  for (const Element* above = parent(); above; above = above->parent()) {
    const auto* outer = dynamic_cast<const ScrollView*>(above);
    if (outer && outer->_direction == _direction && outer->CanScrollBy(-along)) return false;
  }
  // No outer view can use the drag, so this one takes it and stretches, provided it has anything
  // to scroll.
  return maxScrollOffset() > 0;
}

bool ScrollView::CanScrollBy(float distance) const {
  return distance < 0 ? _offset > kSettled : _offset < maxScrollOffset() - kSettled;
}

void ScrollView::BeginDrag(Vec2 position) {
  const Handle<ScrollView> self = this;
  Pointer& pointer = panel()->state().pointer;
  pointer.TakeOver(*this);
  // `TakeOver` sends a cancel event whose handlers may destroy this view. The event can also reach
  // `Release`, which empties `_gesture`, so the new gesture is written only afterwards.
  if (!self) return;
  _coasting.Kill();
  _velocity = 0;
  const float along = Along(WorldToLocal(position));
  _gesture = Gesture{position, pointer.pressNumber(), true, along, along, Now()};
}

void ScrollView::Release() {
  const std::optional<Gesture> gesture = std::exchange(_gesture, std::nullopt);
  if (!gesture || !gesture->dragging) return;
  if (Now() - gesture->sampleTime > kFlingWindow) _velocity = 0;
  // Starts even at zero speed, because stretched content still has to spring back.
  _coasting = Animate({.duration = 1s, .loops = TweenOptions::kForever, .onUpdate = [this](double) { Coast(); }});
}

void ScrollView::Wheel(WheelEvent& event) {
  // A wheel event that cannot move this view is not stopped, so an outer one may use it.
  if (!CanScrollBy(event.distance)) return;
  event.StopPropagation();
  setScrollOffset(_offset + event.distance);
  ShowThumb();
}

void ScrollView::Coast() {
  if (layout().empty()) {
    _coasting.Kill();
    return;
  }
  const auto elapsed = static_cast<float>(Clock::Delta(TimeBase::Unscaled).count());
  const float overshoot = Overshoot();
  // The decay depends on elapsed time and not on the number of frames. At a rate of 0.135 a speed
  // of 1000 is down to 135 after one second.
  _velocity *= overshoot == 0 ? std::pow(_decelerationRate, elapsed) : std::exp(-elapsed / kBrakeTime);
  // With an elasticity of 0 the whole overshoot goes in one step. At 0.1, about 37% of it is left
  // after 0.1 seconds, apart from any speed that remains.
  const float springBack = _elasticity > 0 ? overshoot * (1 - std::exp(-elapsed / _elasticity)) : overshoot;
  const float wanted = _offset + _velocity * elapsed - springBack;
  MoveByUser(wanted);
  // `MoveByUser` cut the offset short, so the content is at its limit and the speed is spent.
  if (_offset != wanted) _velocity = 0;
  // Ends the coasting and clamps away the last fraction of a unit.
  if (std::abs(_velocity) < kRestSpeed && std::abs(Overshoot()) < kSettled) setScrollOffset(_offset);
}

void ScrollView::FitToContent() {
  // Clamping now would kill a fling or undo a stretch. The end of `Coast` clamps instead.
  if (layout().empty() || _coasting.isPlaying() || (_gesture && _gesture->dragging)) return;
  if (Element* awaited = _awaited.get()) ScrollTo(*awaited);
  setScrollOffset(_offset);
}

void ScrollView::MoveByUser(float offset) {
  const float stretch = _elastic ? kLongestStretch : 0;
  MoveContent(std::clamp(offset, -stretch, maxScrollOffset() + stretch));
  ShowThumb();
}

void ScrollView::MoveContent(float offset) {
  _offset = offset;
  _content.setTranslation(Toward(-offset));
}

void ScrollView::ShowThumb() {
  const float range = maxScrollOffset();
  if (range <= 0) return;
  const float view = Along(layout().size());
  // A view of 400 with a range of 600 gets a thumb of 160, which travels the other 240. The share
  // is clamped below, so a stretch does not push the thumb off its path.
  const float length = std::max(kShortestThumb, view * view / (view + range));
  _thumb.style().Set(_direction == ScrollDirection::Vertical ? Property::Height : Property::Width, Px(length));
  _thumb.setTranslation(Toward((view - length) * std::clamp(_offset / range, 0.0F, 1.0F)));
  _thumb.AddClass(kThumbShownClass);
  const auto hide = [this] { _thumb.RemoveClass(kThumbShownClass); };
  _thumbFade.Start(kThumbLinger, hide, TimeBase::Unscaled);
}

float ScrollView::Along(Vec2 vector) const { return _direction == ScrollDirection::Vertical ? vector.y : vector.x; }

Vec2 ScrollView::Toward(float distance) const {
  return _direction == ScrollDirection::Vertical ? Vec2{0, distance} : Vec2{distance, 0};
}

// Negative before the start, positive past the end and 0 within the range.
float ScrollView::Overshoot() const { return _offset - std::clamp(_offset, 0.0F, maxScrollOffset()); }

}  // namespace Poker::UI
