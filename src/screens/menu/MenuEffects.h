// The small motions and sounds that the menu's screens and panels have in common.
#pragma once

#include <functional>

#include "platform/ui/Element.h"

namespace Poker::MenuEffects {

void Click();

// Swells `element` to `peak` times its size and back, after `delay`.
void Pulse(UI::Element& element, float peak, Seconds delay, std::function<void()> onStart = {});

// Drops `element` from no height to its full height, with a bounce.
Tween Unfold(UI::Element& element, std::function<void()> onStart, std::function<void()> onComplete = {});
// Flattens `element` to no height.
Tween Fold(UI::Element& element, Seconds duration, std::function<void()> onComplete);

}  // namespace Poker::MenuEffects
