// Works out each element's style from the sheets, its parent and its inline values, only where something has changed.
#pragma once

#include "platform/ui/Style.h"

namespace Poker::UI {

class Element;
struct PanelState;

namespace Cascade {

// Brings every style in the panel up to date.
void Resolve(PanelState& panel);

// Other rules may now match `element` and its descendants.
void InvalidateMatches(Element& element);
// `element` has been pressed or focused, or no longer is.
void InvalidateState(Element& element);
// The same rules match, but what they come to may differ.
void InvalidateStyle(Element& element);

// Makes `value` the one in force now, and invalidates what depends on it.
void Commit(Element& element, Property property, const StyleValue& value);

}  // namespace Cascade
}  // namespace Poker::UI
