/*
 * Radii are fitted to the box and a segment count is chosen once, at construction; each trace then
 * moves the box's edges, adjusts the radii to match and lays four arcs from a shared table of
 * quarter turns. As the count never depends on the inset, point i of one trace faces point i of
 * another.
 */
#include "platform/device/RoundedBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace Poker::Device {
namespace {

using UI::CornerRadii;

// Also sizes the table of quarter turns, so a segment count above this has no entry there.
constexpr int kMostSegments = 64;
using UI::Vec2;

// One factor serves all corners, which keeps their proportions: radii of 30 in a box of 100 by 40
// sum to 60 on the short sides, so all become 20.
CornerRadii Fit(const CornerRadii& radii, Vec2 size) {
  float factor = 1;
  const auto limit = [&factor](float side, float sum) {
    if (sum > side) factor = std::min(factor, side / sum);
  };
  limit(size.x, radii.topLeft.x + radii.topRight.x);
  limit(size.x, radii.bottomLeft.x + radii.bottomRight.x);
  limit(size.y, radii.topLeft.y + radii.bottomLeft.y);
  limit(size.y, radii.topRight.y + radii.bottomRight.y);
  return {radii.topLeft * factor, radii.topRight * factor, radii.bottomRight * factor, radii.bottomLeft * factor};
}

// A square corner stays square, however far the outline moves outward.
Vec2 Shrink(Vec2 radius, float horizontal, float vertical) {
  if (radius.x <= 0 || radius.y <= 0) return {};
  return {std::max(0.0F, radius.x - horizontal), std::max(0.0F, radius.y - vertical)};
}

// For each point of a quarter circle in that many segments, 1 less its cosine and 1 less its sine: worked out once, as
// a frame traces many outlines.
std::span<const Vec2> QuarterTurn(int segments) {
  static const auto kTurns = [] {
    std::array<std::vector<Vec2>, kMostSegments + 1> turns;
    for (int count = 0; count <= kMostSegments; ++count) {
      for (int i = 0; i <= count; ++i) {
        // No segments still gives one point, at angle 0, and the test avoids dividing 0 by 0.
        const float angle = count == 0 ? 0 : UI::Radians(90) * static_cast<float>(i) / static_cast<float>(count);
        turns.at(static_cast<std::size_t>(count)).push_back({1 - std::cos(angle), 1 - std::sin(angle)});
      }
    }
    return turns;
  }();
  return kTurns.at(static_cast<std::size_t>(segments));
}

}  // namespace

RoundedBox::RoundedBox(const UI::Rect& rect, const CornerRadii& radii, float pixelsPerUnit)
    : _rect(rect), _radii(Fit(radii, rect.size())) {
  float largest = 0;
  for (const Vec2 radius : {_radii.topLeft, _radii.topRight, _radii.bottomRight, _radii.bottomLeft}) {
    largest = std::max({largest, radius.x, radius.y});
  }
  // This many segments keep a quarter circle within a tenth of a pixel of its true course.
  constexpr float kSegmentsPerRootPixel = 1.75F;
  // A radius of 16 pixels gives 1.75 * 4 = 7 segments; only radii that are all 0 give none, which
  // marks the box as square-cornered.
  _segments = static_cast<int>(std::min(static_cast<float>(kMostSegments),
                                        std::ceil(kSegmentsPerRootPixel * std::sqrt(largest * pixelsPerUnit))));
}

bool RoundedBox::isEllipse() const {
  constexpr float kTolerance = 0.5F;
  return (_radii.topLeft + _radii.bottomRight - _rect.size()).Length() < kTolerance;
}

Outline RoundedBox::Trace(const UI::Edges& inset) const {
  UI::Rect box = _rect.Inset(inset);
  // Where the insets use up the width, the outline collapses onto the midpoint of the crossed
  // edges: 0 to 10 inset by 8 and 4 gives edges 8 and 6, so x is at most 7.
  if (box.width == 0) box.x = std::min(box.x, _rect.center().x + (inset.left - inset.right) / 2);
  if (box.height == 0) box.y = std::min(box.y, _rect.center().y + (inset.top - inset.bottom) / 2);
  // Uneven insets can leave a radius longer than its shrunken side, hence the second fit.
  const CornerRadii radii =
      Fit({Shrink(_radii.topLeft, inset.left, inset.top), Shrink(_radii.topRight, inset.right, inset.top),
           Shrink(_radii.bottomRight, inset.right, inset.bottom), Shrink(_radii.bottomLeft, inset.left, inset.bottom)},
          box.size());

  const auto perCorner = static_cast<std::size_t>(_segments) + 1;
  const std::span<const Vec2> steps = QuarterTurn(_segments);
  Outline points(4 * perCorner);
  for (std::size_t i = 0; i < perCorner; ++i) {
    // The first runs from 0 to 1 and the second from 1 to 0; swapping them at every other corner
    // keeps the points clockwise.
    const auto [rising, falling] = steps[i];
    points[i] = {box.x + radii.topLeft.x * rising, box.y + radii.topLeft.y * falling};
    points[i + perCorner] = {box.right() - radii.topRight.x * falling, box.y + radii.topRight.y * rising};
    points[i + 2 * perCorner] = {box.right() - radii.bottomRight.x * rising,
                                 box.bottom() - radii.bottomRight.y * falling};
    points[i + 3 * perCorner] = {box.x + radii.bottomLeft.x * falling, box.bottom() - radii.bottomLeft.y * rising};
  }
  return points;
}

}  // namespace Poker::Device
