#include "platform/device/ShapePainter.h"

#include <algorithm>

#include "platform/device/GradientTexture.h"

namespace Poker::Device {
namespace {

using UI::Edges;
using UI::Rect;
using UI::Transform;
using UI::Vec2;

Edges Combine(const Edges& a, const Edges& b, auto operation) {
  return {operation(a.left, b.left), operation(a.top, b.top), operation(a.right, b.right),
          operation(a.bottom, b.bottom)};
}

Edges operator+(const Edges& a, const Edges& b) { return Combine(a, b, std::plus()); }
Edges operator*(const Edges& a, float factor) { return Combine(a, Edges::All(factor), std::multiplies()); }

bool IsTranslation(const Transform& transform) {
  constexpr float kTolerance = 1e-4F;
  return Vec2{transform.a - 1, transform.b}.Length() + Vec2{transform.c, transform.d - 1}.Length() < kTolerance;
}

}  // namespace

ShapePainter::ShapePainter(const PaintContext& context, const Transform& transform, float opacity)
    : _context(context),
      _builder(context.builder),
      _toPixels(context.viewport.toPixels() * transform),
      _pixelsPerUnit{Vec2{_toPixels.a, _toPixels.b}.Length(), Vec2{_toPixels.c, _toPixels.d}.Length()},
      _opacity(opacity),
      _isAligned(IsTranslation(transform)) {}

void ShapePainter::operator()(const UI::BoxShape& box) const {
  if (!IsVisible(box.rect)) return;
  const RoundedBox shape = Place(box.rect, box.radii);
  const Edges borders = box.borderColor.a > 0 ? BorderWidths(box.borderWidths) : Edges{};
  // The fill ends under a solid border, or it would show through the border's soft outer edge.
  const Edges inset = box.borderColor.a < 1 ? Edges{} : borders * 0.5F;
  if (box.color.a > 0) FillBox(shape, {box.color}, inset);
  if (box.gradient.kind != UI::Gradient::Kind::None && box.gradient.stopCount > 0) {
    const GradientTexture gradient(box.gradient, shape.rect(), _context.bitmaps);
    FillBox(shape, {UI::Color::White(), gradient.bitmap, gradient.toUv}, inset);
  }
  if (borders != Edges{}) StrokeBox(shape, borders, box.borderColor);
}

// Bands from the outside in, whose coverage follows a smooth step.
void ShapePainter::operator()(const UI::ShadowShape& shadow) const {
  if (shadow.rect.empty() || !IsVisible(shadow.rect.Inset(Edges::All(-shadow.blur)))) return;
  const Paint paint{shadow.color};
  if (shadow.blur * _pixelsPerUnit.x < 1) {
    FillBox(Place(shadow.rect, shadow.radii), paint);
    return;
  }
  // Blurring rounds even a square corner.
  const auto soften = [&shadow](Vec2 radius) {
    return Vec2{std::max(radius.x, shadow.blur), std::max(radius.y, shadow.blur)};
  };
  const UI::CornerRadii radii{soften(shadow.radii.topLeft), soften(shadow.radii.topRight),
                              soften(shadow.radii.bottomRight), soften(shadow.radii.bottomLeft)};
  const RoundedBox shape(shadow.rect, radii, _pixelsPerUnit.x);
  const float depth = shadow.blur + std::min({shadow.blur, shadow.rect.width / 2, shadow.rect.height / 2});

  constexpr int kBands = 6;
  Outline outer = shape.Trace(Edges::All(-shadow.blur));
  float outerCoverage = 0;
  for (int band = 1; band <= kBands; ++band) {
    const float distance = depth * static_cast<float>(band) / kBands;
    const float t = distance / (2 * shadow.blur);
    const float coverage = t * t * (3 - 2 * t);
    Outline inner = shape.Trace(Edges::All(distance - shadow.blur));
    FillBand(outer, outerCoverage, inner, coverage, paint);
    outer = std::move(inner);
    outerCoverage = coverage;
  }
  FillConvex(outer, paint, outerCoverage);
}

void ShapePainter::operator()(const UI::BeginClip& clip) const {
  if (!IsVisible(clip.rect)) {
    _builder.PushClip(Rect{});
    return;
  }
  const RoundedBox shape = Place(clip.rect, clip.radii);
  if (_isAligned && shape.isSquareCornered()) {
    _builder.PushClip(_toPixels.Bounds(shape.rect()));
    return;
  }
  const auto trace = [&](float insetInPixels) {
    Outline outline = shape.Trace(Pixels(insetInPixels));
    for (Vec2& point : outline) point = _toPixels.Apply(point);
    return outline;
  };
  // Short of half a pixel, or the seam between a clip's inside and its soft edge would run through pixel centres, where
  // rounding leaves pinholes.
  constexpr float kFeather = 0.45F;
  _builder.PushClip(trace(kFeather), trace(-kFeather));
}

void ShapePainter::operator()(const UI::EndClip&) const { _builder.PopClip(); }

Transform ShapePainter::Mapping(const Rect& from, const Rect& to) {
  return Transform::Translation(to.position()) * Transform::Scaling({to.width / from.width, to.height / from.height}) *
         Transform::Translation(-from.position());
}

bool ShapePainter::IsVisible(const Rect& rect) const {
  constexpr float kSmallestScale = 1e-3F;
  return _opacity > 0 && !rect.empty() && std::min(_pixelsPerUnit.x, _pixelsPerUnit.y) > kSmallestScale &&
         _builder.IsVisible(_toPixels.Bounds(rect).Inset(Edges::All(-1)));
}

// The nearest point that falls on a pixel's corner.
Vec2 ShapePainter::Snap(Vec2 point) const {
  if (!_isAligned) return point;
  // Layouts often land exactly between two pixels; the bias stops rounding errors from deciding which.
  constexpr float kBias = 0.01F;
  const Vec2 pixel = _toPixels.Apply(point);
  return point + (Vec2{std::round(pixel.x + kBias), std::round(pixel.y + kBias)} - pixel) / _pixelsPerUnit.x;
}

// Each edge is snapped by itself, so boxes that touch still touch. A hairline keeps one pixel.
Rect ShapePainter::Snap(const Rect& rect) const {
  const Vec2 corner = Snap(rect.position());
  const Vec2 size = Snap(rect.position() + rect.size()) - corner;
  return {corner.x, corner.y, std::max(size.x, 1 / _pixelsPerUnit.x), std::max(size.y, 1 / _pixelsPerUnit.y)};
}

Edges ShapePainter::Pixels(float count) const {
  return {count / _pixelsPerUnit.x, count / _pixelsPerUnit.y, count / _pixelsPerUnit.x, count / _pixelsPerUnit.y};
}

// An ellipse has no straight edge to sharpen, and snapping would put a small circle out of round.
RoundedBox ShapePainter::Place(const Rect& rect, const UI::CornerRadii& radii) const {
  const float scale = std::max(_pixelsPerUnit.x, _pixelsPerUnit.y);
  const RoundedBox exact(rect, radii, scale);
  return exact.isEllipse() ? exact : RoundedBox(Snap(rect), radii, scale);
}

UI::Vertex ShapePainter::MakeVertex(Vec2 point, const Paint& paint, float coverage) const {
  return {_toPixels.Apply(point), paint.color.WithAlpha(paint.color.a * _opacity * coverage), paint.toUv.Apply(point)};
}

void ShapePainter::FillRect(const Rect& rect, const Paint& paint) const {
  _builder.SetTexture(paint.texture);
  _builder.AddQuad(MakeVertex(rect.position(), paint), MakeVertex({rect.right(), rect.y}, paint),
                   MakeVertex({rect.right(), rect.bottom()}, paint), MakeVertex({rect.x, rect.bottom()}, paint));
}

// A strip from side to side makes far fewer long slivers than a fan would. It runs down from the top, so that a row of
// pixels crosses few of its triangles.
void ShapePainter::FillConvex(const Outline& outline, const Paint& paint, float coverage) const {
  _builder.SetTexture(paint.texture);
  const std::size_t count = outline.size();
  const auto vertex = [&](std::size_t index) { return MakeVertex(outline[index % count], paint, coverage); };
  if (_toPixels.b == 0 && _toPixels.c == 0) {
    for (std::size_t right = count / 4, left = right - 1 + count; right + 1 < left; ++right, --left) {
      _builder.AddQuad(vertex(left), vertex(right), vertex(right + 1), vertex(left - 1));
    }
    return;
  }
  // Turned, the outline's top is elsewhere on the screen. The strip starts from the point highest there, and each step
  // down takes the side whose next point is the higher, so that a row crosses at most two triangles.
  const auto height = [&](std::size_t index) { return _toPixels.Apply(outline[index % count]).y; };
  std::size_t top = 0;
  for (std::size_t i = 1; i < count; ++i) top = height(i) < height(top) ? i : top;
  std::size_t left = top + count - 1;
  std::size_t right = top + 1;
  UI::Vertex leftVertex = vertex(left);
  UI::Vertex rightVertex = vertex(right);
  _builder.AddTriangle(leftVertex, vertex(top), rightVertex);
  while (right + 1 < left) {
    const bool takesRight = height(right + 1) <= height(left - 1);
    const UI::Vertex next = vertex(takesRight ? ++right : --left);
    _builder.AddTriangle(leftVertex, rightVertex, next);
    (takesRight ? rightVertex : leftVertex) = next;
  }
}

void ShapePainter::FillBand(const Outline& from, float fromCoverage, const Outline& to, float toCoverage,
                            const Paint& paint) const {
  _builder.SetTexture(paint.texture);
  for (std::size_t i = 0; i < from.size(); ++i) {
    const std::size_t next = (i + 1) % from.size();
    _builder.AddQuad(MakeVertex(from[i], paint, fromCoverage), MakeVertex(from[next], paint, fromCoverage),
                     MakeVertex(to[next], paint, toCoverage), MakeVertex(to[i], paint, toCoverage));
  }
}

void ShapePainter::FillBox(const RoundedBox& box, const Paint& paint, const Edges& inset) const {
  if (_isAligned && box.isSquareCornered()) {
    FillRect(box.rect().Inset(inset), paint);
    return;
  }
  const Outline inner = box.Trace(inset + Pixels(0.5F));
  FillConvex(inner, paint, 1);
  FillBand(inner, 1, box.Trace(inset + Pixels(-0.5F)), 0, paint);
}

// A border that is there at all is at least one pixel wide, and a whole number of them where that makes it crisp.
Edges ShapePainter::BorderWidths(const Edges& widths) const {
  return Combine(widths, Pixels(1), [this](float width, float pixel) {
    if (width <= 0) return 0.0F;
    return std::max(pixel, _isAligned ? std::round(width / pixel) * pixel : width);
  });
}

void ShapePainter::StrokeBox(const RoundedBox& box, const Edges& widths, UI::Color color) const {
  // A side with no border has no soft edge either.
  const Edges feather = Combine(widths, Pixels(0.5F), [](float width, float half) { return width > 0 ? half : 0; });
  const Outline outer = box.Trace(feather);
  const Outline inner = box.Trace(widths + feather * -1);
  const Paint paint{color};
  FillBand(box.Trace(feather * -1), 0, outer, 1, paint);
  FillBand(outer, 1, inner, 1, paint);
  FillBand(inner, 1, box.Trace(widths + feather), 0, paint);
}

}  // namespace Poker::Device
