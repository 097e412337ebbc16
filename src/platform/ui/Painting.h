// Turns a styled and laid-out tree into a draw list.
#pragma once

#include <cstdint>
#include <span>

#include "platform/ui/DrawList.h"

namespace Poker::UI {

class Element;

// Appends the picture of `root` and its descendants, leaving out what lies outside `view`. Unless `painting` is 0, each
// element that it reaches records where its picture lies, as of that painting.
void PaintTree(Element& root, const Rect& view, Resources& resources, DrawList& list, std::uint64_t painting = 0);

// Paints `elements` again, with all that they hold, in place of their pictures in `list`, which `painting` made and
// nothing else has changed since. Gives false, with `list` as it was, where the pictures would take more or fewer
// commands than before, or where one of them was not painted then but would be now: the whole tree must be
// painted again.
bool RepaintInPlace(std::span<Element* const> elements, std::uint64_t painting, Resources& resources, DrawList& list);

}  // namespace Poker::UI
