// Collects triangles into a frame, cutting them to the clips in force. Clipping the geometry itself, where a scissor
// rectangle would be usual, is what lets a clip be rounded, turned and anti-aliased.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/device/Frame.h"
#include "platform/device/RoundedBox.h"
#include "platform/ui/DrawList.h"

namespace Poker::Device {

// The smallest upright rectangle round one or more points.
template <class Points, class Projection = std::identity>
UI::Rect BoundsOf(const Points& points, Projection positionOf = {}) {
  UI::Vec2 low = std::invoke(positionOf, points.front());
  UI::Vec2 high = low;
  for (const auto& point : points) {
    const UI::Vec2 position = std::invoke(positionOf, point);
    low = {std::min(low.x, position.x), std::min(low.y, position.y)};
    high = {std::max(high.x, position.x), std::max(high.y, position.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

class FrameBuilder {
 public:
  // Starts `frame` afresh. Nothing is drawn outside `bounds`.
  FrameBuilder(Frame& frame, const UI::Rect& bounds);

  // A clip with hard edges.
  void PushClip(const UI::Rect& rect);
  // A clip that fades out between two convex outlines with the same number of points.
  void PushClip(const Outline& inner, const Outline& outer);
  void PopClip();

  // Whether anything within `bounds` could be seen.
  bool IsVisible(const UI::Rect& bounds) const { return !_clips.back().bounds.Intersection(bounds).empty(); }

  // The texture of the triangles that follow.
  void SetTexture(std::shared_ptr<const Bitmap> texture) { _texture = std::move(texture); }
  // The triangles that follow start a batch of their own, whatever their texture.
  void BeginPiece() { _pieceStart = _frame.batches.size(); }

  // Positions are in pixels.
  void AddTriangle(const UI::Vertex& a, const UI::Vertex& b, const UI::Vertex& c);
  void AddQuad(const UI::Vertex& a, const UI::Vertex& b, const UI::Vertex& c, const UI::Vertex& d);

 private:
  struct HalfPlane {
    UI::Vec2 normal;  // Of length one, pointing inside.
    float offset = 0;

    float Depth(UI::Vec2 point) const { return normal.x * point.x + normal.y * point.y - offset; }
  };
  // One piece of a clip's soft edge. Its first side is the outer one.
  struct Fringe {
    std::vector<HalfPlane> sides;
    UI::Rect bounds;
    float width = 0;
  };
  struct Clip {
    std::vector<HalfPlane> sides;
    std::vector<Fringe> fringes;
    UI::Rect bounds;  // Includes the effect of the clips around this one.
    bool isRect = false;
  };
  using Polygon = std::vector<UI::Vertex>;

  static std::vector<HalfPlane> SidesOf(const Outline& outline);
  static Polygon Cut(std::span<const UI::Vertex> polygon, const std::vector<HalfPlane>& sides);
  void AddClipped(std::span<const UI::Vertex> polygon, std::size_t clipCount);
  void Append(std::span<const UI::Vertex> polygon);

  Frame& _frame;
  std::vector<Clip> _clips;
  std::shared_ptr<const Bitmap> _texture;
  std::size_t _pieceStart = 0;  // The first batch that later triangles may join.
};

}  // namespace Poker::Device
