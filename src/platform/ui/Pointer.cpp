/*
 * Finds the element under a point and turns raw down, move and up calls into events, a pressed
 * look and a click. `Down` starts a press, `Move` calls may follow, and `Up` or `Cancel` ends it;
 * the press target, the captor and the list of elements shown as pressed carry the state between
 * them. Elements are kept in handles and tested again after events go out, since a handler may
 * remove them.
 */
#include "platform/ui/Pointer.h"

#include <ranges>

#include "platform/ui/Cascade.h"
#include "platform/ui/ElementState.h"

namespace Poker::UI {
namespace {

// Climbs from `one`. When `other` is null the loop runs past the root and the result is null.
Element* CommonAncestor(Element* one, const Element* other) {
  while (one && !(other && one->Contains(*other))) one = one->parent();
  return one;
}

void SetPressed(Element& element, bool pressed) {
  element.state().pressed = pressed;
  Cascade::InvalidateState(element);
}

}  // namespace

Element* HitTest(Element& element, Vec2 point) {
  const ElementState& state = element.state();
  const Style& style = state.style;
  // An element that is not displayed, or whose transform has no inverse, takes no hit, and neither
  // does its subtree.
  const auto inverse = style.display == Display::None ? std::nullopt : LocalTransform(state).Inverse();
  if (!inverse) return nullptr;
  const Vec2 local = inverse->Apply(point);
  const bool inside = Rect{0, 0, state.layout.rect.width, state.layout.rect.height}.Contains(local);
  // Without clipping, children may stick out of their parent, so they are still tried when the
  // point is outside it.
  if (!inside && style.overflow == Overflow::Hidden) return nullptr;
  for (const auto& child : std::views::reverse(state.children)) {
    if (Element* hit = HitTest(*child, local)) return hit;
  }
  // Tested only after the children: an element that ignores the pointer can still hold one that
  // takes it.
  const bool takesPointer = style.visibility == Visibility::Visible && style.pointerEvents == PointerEvents::Auto;
  return inside && takesPointer ? &element : nullptr;
}

Element* NearestEnabled(Element* element) {
  while (element && !element->enabledInHierarchy()) element = element->parent();
  return element;
}

template <class E>
void Pointer::Send(Element* target) const {
  E event;
  event.position = _position;
  if (Element* enabled = NearestEnabled(target)) enabled->Send(event);
}

void Pointer::Down(Element* hit, Vec2 position) {
  _down = true;
  ++_pressNumber;
  _position = position;
  if (hit && hit->enabledInHierarchy()) _pressTarget = hit;
  ShowPressed(_pressTarget.get());
  Send<PointerDownEvent>(hit);
}

void Pointer::Move(Element* hit, Vec2 position) {
  _position = position;
  // `_pressTarget` stays as it was, so the pressed look shrinks as the pointer slides off and
  // comes back with it.
  ShowPressed(CommonAncestor(_pressTarget.get(), TargetFor(hit)));
  Send<PointerMoveEvent>(TargetFor(hit));
}

void Pointer::Up(Element* hit, Vec2 position) {
  _position = position;
  const bool canClick = _pressTarget && _pressTarget->enabledInHierarchy();
  // Worked out before `EndPress` clears the target and the captor. Pressing one child and
  // releasing on its sibling clicks their parent.
  const Handle<Element> clicked = canClick ? CommonAncestor(_pressTarget.get(), TargetFor(hit)) : nullptr;
  ShowPressed(nullptr);
  Send<PointerUpEvent>(TargetFor(hit));
  EndPress();
  if (clicked && clicked->enabledInHierarchy()) Send<ClickEvent>(clicked.get());
}

void Pointer::Cancel() {
  CancelPress();
  EndPress();
}

void Pointer::Capture(Element& element) {
  if (_down) _captor = &element;
}

void Pointer::TakeOver(Element& element) {
  // The cancel event goes to the old target before the captor changes, and its handlers may remove
  // `element`. `_down` stays set, so the press goes on as a drag.
  const Handle<Element> taker = &element;
  CancelPress();
  _captor = taker;
}

Element* Pointer::TargetFor(Element* hit) const { return _captor && _captor->panel() ? _captor.get() : hit; }

void Pointer::ShowPressed(Element* innermost) {
  // A null `innermost` never returns early: a removed front element also reads as null, while
  // others in the list still need clearing.
  if ((_shownPressed.empty() ? nullptr : _shownPressed.front().get()) == innermost && innermost) return;
  for (const auto& element : std::exchange(_shownPressed, {})) {
    if (element) SetPressed(*element.get(), false);
  }
  for (Element* element = innermost; element; element = element->parent()) {
    SetPressed(*element, true);
    _shownPressed.emplace_back(element);
  }
}

void Pointer::EndPress() {
  _down = false;
  _pressTarget = _captor = {};
}

void Pointer::CancelPress() {
  ShowPressed(nullptr);
  // Emptied before the event goes out, so `Up` finds no target and sends no click.
  Send<PointerCancelEvent>(TargetFor(std::exchange(_pressTarget, {}).get()));
}

}  // namespace Poker::UI
