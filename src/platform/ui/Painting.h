// Turns a styled and laid-out tree into a draw list.
#pragma once

#include "platform/ui/DrawList.h"

namespace Poker::UI {

class Element;

// Appends the picture of `root` and its descendants, leaving out what lies outside `view`.
void PaintTree(Element& root, const Rect& view, Resources& resources, DrawList& list);

}  // namespace Poker::UI
