// Turns one CSS declaration, shorthand or not, into the values of the properties that it sets.
#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/Style.h"

namespace Poker::UI {

// Throws `CssError` for an unknown property or a malformed value.
std::vector<PropertyValue> ParseDeclaration(std::string_view name, std::string_view value);

}  // namespace Poker::UI
