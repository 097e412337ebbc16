// The outline of a box with rounded corners, as a polygon fine enough to look smooth.
#pragma once

#include <vector>

#include "platform/ui/Geometry.h"

namespace Poker::Device {

using Outline = std::vector<UI::Vec2>;

class RoundedBox {
 public:
  // Radii too large for `rect` are scaled down together. `pixelsPerUnit` decides how finely the corners are divided.
  RoundedBox(const UI::Rect& rect, const UI::CornerRadii& radii, float pixelsPerUnit);

  const UI::Rect& rect() const { return _rect; }
  bool isSquareCornered() const { return _segments == 0; }
  bool isEllipse() const;

  // The outline moved inward by `inset` (outward where it is negative), clockwise from the left side. Every outline of
  // one box has the same number of points, so that a band can be laid between any two.
  Outline Trace(const UI::Edges& inset) const;

 private:
  UI::Rect _rect;
  UI::CornerRadii _radii;
  int _segments = 0;
};

}  // namespace Poker::Device
