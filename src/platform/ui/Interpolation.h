// The values between two values of a style property.
#pragma once

#include "platform/ui/Style.h"

namespace Poker::UI {

// Whether values of this kind have anything between them.
bool IsContinuous(const StyleValue& value);

// `progress` may overshoot 0 to 1. Values with nothing between them give `from`; a visibility gives "visible", so that
// the element shows throughout.
StyleValue Interpolate(const StyleValue& from, const StyleValue& to, float progress);

}  // namespace Poker::UI
