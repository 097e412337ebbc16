// Shows the value of an enumeration as one style class out of a set.
#pragma once

#include <span>

#include "platform/ui/Element.h"

namespace Poker {

// Leaves `element` with `classes[value]` and none of the others. A value past the end leaves it with none.
template <class Enum>
void SetExclusiveClass(UI::Element& element, std::span<const char* const> classes, Enum value) {
  for (std::size_t i = 0; i < classes.size(); ++i)
    element.EnableClass(classes[i], i == static_cast<std::size_t>(value));
}

}  // namespace Poker
