// What can happen to an element. Listen with `Element::On<SomeEvent>(handler)`.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/ui/Geometry.h"
#include "platform/ui/StyleValues.h"

namespace Poker::UI {

class Element;

// Names a registered handler, so that it can be removed again.
enum class HandlerId : std::uint64_t { None = 0 };

// An event goes to its target and then, if its type has `kBubbles` set, to each ancestor in turn.
struct ElementEvent {
  static constexpr bool kBubbles = false;

  Element* target = nullptr;
  Element* currentTarget = nullptr;  // The element whose handler is running.
  bool propagationStopped = false;

  // Keeps the event from the ancestors; the other handlers of the current element still run.
  void StopPropagation() { propagationStopped = true; }
};

// There is one pointer: the mouse or the first finger. A disabled element gets none of its events.
struct PointerEvent : ElementEvent {
  static constexpr bool kBubbles = true;

  Vec2 position{};  // In the panel's coordinates; see `Element::WorldToLocal`.
};
struct PointerDownEvent : PointerEvent {};
// Sent only while the pointer is down.
struct PointerMoveEvent : PointerEvent {};
struct PointerUpEvent : PointerEvent {};
// The press was taken away, by a scroll view or by the system: no up event and no click follow.
struct PointerCancelEvent : PointerEvent {};
// A press and its release fell on the same element. The target is the innermost element that holds both.
struct ClickEvent : PointerEvent {};
struct WheelEvent : PointerEvent {
  float distance = 0;  // In layout units; positive scrolls on toward the end.
};

// The element was laid out for the first time, has come back into the layout (by its own `display` or an
// ancestor's), or has a new size or place in its parent. A new safe area sends it to every displayed element.
struct GeometryChangedEvent : ElementEvent {
  Rect oldRect{};
  Rect newRect{};
};

// The element has become part of a panel's tree.
struct AttachToPanelEvent : ElementEvent {};

// The custom properties ("--name") that reach the element have changed.
struct CustomStyleResolvedEvent : ElementEvent {};

// One event is sent for each property, during the panel's update. They do not bubble, and they are sent whether or not
// the element is displayed.
struct TransitionEvent : ElementEvent {
  Property property{};
  std::chrono::milliseconds timestamp{};
};
// A transition has been set up; its delay is still to pass.
struct TransitionRunEvent : TransitionEvent {};
// A transition has reached its end. One that is cancelled or replaced never does.
struct TransitionEndEvent : TransitionEvent {};

// The value of a control has changed: `int` for a slider, `std::string` for a text field.
template <class T>
struct ChangeEvent : ElementEvent {
  T previousValue{};
  T newValue{};
};

struct FocusInEvent : ElementEvent {};
struct FocusOutEvent : ElementEvent {};
// Enter was pressed in a text field.
struct SubmitEvent : ElementEvent {};

}  // namespace Poker::UI
