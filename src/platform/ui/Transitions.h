// Spreads changes of style over time, as the `transition` property asks.
#pragma once

#include "platform/runtime/Clock.h"
#include "platform/ui/Style.h"

namespace Poker::UI {

class Element;
struct PanelState;

struct RunningTransition {
  Property property{};
  StyleValue from;
  StyleValue to;
  Duration start{};  // When the delay is over.
  Duration end{};
  TimingFunction easing;
};

// Sends `property` toward `value`: at once, or through a transition when one covers it.
void ChangeStyle(Element& element, Property property, const StyleValue& value);

// Moves every running transition on to the present time.
void AdvanceTransitions(PanelState& panel);

// Jumps to the ends of the element's transitions, without their end events.
void SkipTransitions(Element& element);

}  // namespace Poker::UI
