// Points, rectangles and affine transforms. The y axis points down, so positive angles turn clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace Poker::UI {

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// A point, an offset or a size.
struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::sqrt(x * x + y * y); }

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
  bool operator==(const Vec2&) const = default;
};

// One length for each side of a box.
struct Edges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Edges All(float length) { return {length, length, length, length}; }
  bool operator==(const Edges&) const = default;
};

// One radius for each corner of a box. Each has a horizontal and a vertical part, so that half the size of an oblong
// box makes an ellipse. Radii too large for their box are scaled down together when it is drawn.
struct CornerRadii {
  Vec2 topLeft{};
  Vec2 topRight{};
  Vec2 bottomRight{};
  Vec2 bottomLeft{};

  static constexpr CornerRadii All(Vec2 radius) { return {radius, radius, radius, radius}; }
  static constexpr CornerRadii All(float radius) { return All(Vec2{radius, radius}); }
  bool operator==(const CornerRadii&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float right() const { return x + width; }
  constexpr float bottom() const { return y + height; }
  constexpr Vec2 position() const { return {x, y}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool empty() const { return !(width > 0 && height > 0); }

  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
  }
  constexpr bool Contains(const Rect& inner) const {
    return inner.x >= x && inner.y >= y && inner.right() <= right() && inner.bottom() <= bottom();
  }
  // Shrinks by `edges` (grows, where they are negative), never below an empty rectangle.
  constexpr Rect Inset(const Edges& edges) const {
    return {x + edges.left, y + edges.top, std::max(0.0F, width - edges.left - edges.right),
            std::max(0.0F, height - edges.top - edges.bottom)};
  }
  constexpr Rect Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    return {left, top, std::max(0.0F, std::min(right(), other.right()) - left),
            std::max(0.0F, std::min(bottom(), other.bottom()) - top)};
  }
  // The smallest rectangle that holds both.
  constexpr Rect Union(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
  }
  bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;

  static constexpr Transform Translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
  static constexpr Transform Scaling(Vec2 factor) { return {factor.x, 0, 0, factor.y, 0, 0}; }
  static Transform Rotation(float degrees) {
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {cosine, sine, -sine, cosine, 0, 0};
  }

  constexpr Vec2 Apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

  // The smallest upright rectangle that holds the image of `rect`.
  constexpr Rect Bounds(const Rect& rect) const {
    const Vec2 origin = Apply(rect.position());
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 down{c * rect.height, d * rect.height};
    const float left = std::min(0.0F, across.x) + std::min(0.0F, down.x);
    const float top = std::min(0.0F, across.y) + std::min(0.0F, down.y);
    return {origin.x + left, origin.y + top, std::max(0.0F, across.x) + std::max(0.0F, down.x) - left,
            std::max(0.0F, across.y) + std::max(0.0F, down.y) - top};
  }

  // Nothing when the transform flattens the plane, as a scale of zero does.
  constexpr std::optional<Transform> Inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return std::nullopt;
    return Transform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }

  // `outer * inner` applies `inner` first.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    const Vec2 origin = outer.Apply({inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
  }
  bool operator==(const Transform&) const = default;
};

}  // namespace Poker::UI
