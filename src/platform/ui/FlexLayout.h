// Gives every displayed element its rectangle, by the flexbox rules that docs/ui.md lists.
//
// Widths are settled before heights, because a text's height depends on its width and never the other way round.
#pragma once

#include <vector>

#include "platform/ui/Geometry.h"

namespace Poker::UI {

class Element;
struct PanelState;

// The room that an element is measured in. A side that is not given is `kOpen`, and follows from the content.
struct Space {
  static constexpr float kOpen = -1;

  Vec2 size{kOpen, kOpen};
  float maxWidth = 0;  // Counts while the width is open; may be infinite.

  bool operator==(const Space&) const = default;
};

struct LayoutState {
  struct Measurement {
    Space space;
    Vec2 size;
  };

  Rect rect;
  Edges margins;
  Edges insets;  // Border and padding.
  std::vector<Measurement> measurements;
  bool dirty = true;
  bool placed = false;
};

namespace FlexLayout {

// Lays out what has changed, and posts the geometry events.
void Update(PanelState& panel);

// The size of `element` or the arrangement of its children may have changed.
void Invalidate(Element& element);

// Makes the next layout of the element and of its descendants count as their first.
void Forget(Element& element);

}  // namespace FlexLayout
}  // namespace Poker::UI
