#include "platform/device/FrameBuilder.h"

#include <algorithm>
#include <array>

namespace Poker::Device {
namespace {

using UI::Rect;
using UI::Vec2;
using UI::Vertex;

constexpr float kShortestSide = 0.01F;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vertex Between(const Vertex& from, const Vertex& to, float t) {
  return {from.position + (to.position - from.position) * t, Mix(from.color, to.color, t),
          from.uv + (to.uv - from.uv) * t};
}

FrameVertex Pack(const Vertex& vertex) {
  const Pixel pixel = ToPixel(vertex.color);
  const auto channel = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
  return {vertex.position,
          {std::clamp(vertex.uv.x, 0.0F, 1.0F), std::clamp(vertex.uv.y, 0.0F, 1.0F)},
          {channel(16), channel(8), channel(0), channel(24)}};
}

}  // namespace

FrameBuilder::FrameBuilder(Frame& frame, const Rect& bounds) : _frame(frame) {
  _frame.triangles.clear();
  _frame.batches.clear();
  PushClip(bounds);
}

void FrameBuilder::PushClip(const Rect& rect) {
  const Rect bounds = _clips.empty() ? rect : rect.Intersection(_clips.back().bounds);
  std::vector<HalfPlane> sides{
      {{1, 0}, bounds.x}, {{0, 1}, bounds.y}, {{-1, 0}, -bounds.right()}, {{0, -1}, -bounds.bottom()}};
  _clips.push_back({std::move(sides), {}, bounds, true});
}

void FrameBuilder::PushClip(const Outline& inner, const Outline& outer) {
  Clip clip{SidesOf(inner), {}, BoundsOf(outer).Intersection(_clips.back().bounds), false};
  if (clip.sides.empty()) {
    PushClip(Rect{});
    return;
  }
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const std::size_t next = (i + 1) % outer.size();
    if ((outer[next] - outer[i]).Length() < kShortestSide) continue;
    const Outline quad{outer[i], outer[next], inner[next], inner[i]};
    auto sides = SidesOf(quad);
    if (sides.empty()) continue;
    const float width = sides.front().Depth(inner[i]);
    if (width > 0) clip.fringes.push_back({std::move(sides), BoundsOf(quad), width});
  }
  _clips.push_back(std::move(clip));
}

void FrameBuilder::PopClip() {
  if (_clips.size() > 1) _clips.pop_back();
}

void FrameBuilder::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  // Written so that a position that is not a number drops the triangle too.
  constexpr float kSmallestArea = 1e-4F;
  if (!(std::abs(Cross(b.position - a.position, c.position - a.position)) > kSmallestArea)) return;
  AddClipped(std::array{a, b, c}, _clips.size());
}

void FrameBuilder::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

// The outline may run either way round. One with no area has no sides.
std::vector<FrameBuilder::HalfPlane> FrameBuilder::SidesOf(const Outline& outline) {
  float area = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) area += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
  std::vector<HalfPlane> sides;
  if (std::abs(area) < kShortestSide) return sides;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 along = outline[(i + 1) % outline.size()] - outline[i];
    if (along.Length() < kShortestSide) continue;
    const Vec2 normal = Vec2{-along.y, along.x} / std::copysign(along.Length(), area);
    sides.push_back({normal, normal.x * outline[i].x + normal.y * outline[i].y});
  }
  return sides;
}

FrameBuilder::Polygon FrameBuilder::Cut(std::span<const Vertex> polygon, const std::vector<HalfPlane>& sides) {
  Polygon rest(polygon.begin(), polygon.end());
  Polygon kept;
  for (const HalfPlane& side : sides) {
    kept.clear();
    for (std::size_t i = 0; i < rest.size(); ++i) {
      const Vertex& from = rest[i];
      const Vertex& to = rest[(i + 1) % rest.size()];
      const float start = side.Depth(from.position);
      const float end = side.Depth(to.position);
      if (start >= 0) kept.push_back(from);
      // Always measured from the inner end, so that two triangles cut their shared edge at the very same point.
      if (start >= 0 && end < 0) kept.push_back(Between(from, to, start / (start - end)));
      if (start < 0 && end >= 0) kept.push_back(Between(to, from, end / (end - start)));
    }
    rest.swap(kept);
  }
  return rest;
}

// Applies the first `clipCount` clips to a convex polygon, the innermost first.
void FrameBuilder::AddClipped(std::span<const Vertex> polygon, std::size_t clipCount) {
  if (polygon.size() < 3) return;
  if (clipCount == 0) {
    Append(polygon);
    return;
  }
  const Clip& clip = _clips[clipCount - 1];
  // A rectangular clip already includes the rectangles directly around it.
  std::size_t remaining = clipCount - 1;
  while (clip.isRect && remaining > 0 && _clips[remaining - 1].isRect) --remaining;

  const auto holdsPolygon = [polygon](const HalfPlane& side) {
    return std::ranges::all_of(polygon, [&side](const Vertex& vertex) { return side.Depth(vertex.position) >= 0; });
  };
  if (std::ranges::all_of(clip.sides, holdsPolygon)) {
    AddClipped(polygon, remaining);
    return;
  }
  const Rect bounds = BoundsOf(polygon, &Vertex::position);
  if (bounds.Intersection(clip.bounds).empty()) return;

  AddClipped(Cut(polygon, clip.sides), remaining);
  for (const Fringe& fringe : clip.fringes) {
    if (bounds.Intersection(fringe.bounds).empty()) continue;
    Polygon piece = Cut(polygon, fringe.sides);
    for (Vertex& vertex : piece) vertex.color.a *= fringe.sides.front().Depth(vertex.position) / fringe.width;
    AddClipped(piece, remaining);
  }
}

void FrameBuilder::Append(std::span<const Vertex> polygon) {
  if (_frame.batches.size() == _pieceStart || _frame.batches.back().texture != _texture) {
    _frame.batches.push_back({_texture, _frame.triangles.size(), _frame.triangles.size()});
  }
  const FrameVertex first = Pack(polygon[0]);
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    _frame.triangles.push_back({first, Pack(polygon[i - 1]), Pack(polygon[i])});
  }
  _frame.batches.back().end = _frame.triangles.size();
}

}  // namespace Poker::Device
