// What the slot machine and the fortune wheel share: the weighted draw, the countdown text and the building of parts.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/ui/Element.h"
#include "toolkit/ToolkitElements.h"

namespace Poker {

// How long a machine waits for the backend to answer before it refuses a spin.
inline constexpr auto kSpinProbeTimeout = 10s;

// The index that `uniform`, from 0 to 1 inclusive, falls on when each index has room in proportion to its weight.
int Probability(std::span<const float> weights, double uniform);

// "00:29:59". Fractions of a second and whole days are dropped.
std::string CountdownText(Seconds timeLeft);

// Adds a child that is named after the first of its style classes.
template <class T = UI::Element>
T& AddStyledChild(UI::Element& parent, std::string_view classes) {
  T& child = parent.Emplace<T>();
  child.AddClass(classes).setName(ElementNameOf(classes.substr(0, classes.find(' '))));
  return child;
}

// An empty name leaves the element the image it has.
void SetImageIfGiven(UI::Element& element, const std::string& image);

}  // namespace Poker
