// Turns one command of a draw list into triangles. An edge is anti-aliased by a band one pixel wide that fades to
// nothing; shapes that are neither turned nor scaled are also moved onto whole pixels, which keeps them crisp.
#pragma once

#include "platform/device/BitmapCache.h"
#include "platform/device/FrameBuilder.h"
#include "platform/device/GlyphAtlas.h"
#include "platform/device/RoundedBox.h"
#include "platform/device/Viewport.h"
#include "platform/ui/DrawList.h"

namespace Poker::Device {

class AssetResources;

struct PaintContext {
  FrameBuilder& builder;
  AssetResources& resources;
  GlyphAtlas& glyphs;
  BitmapCache& bitmaps;
  const Viewport& viewport;
};

class ShapePainter {
 public:
  ShapePainter(const PaintContext& context, const UI::Transform& transform, float opacity);

  void operator()(const UI::BoxShape& box) const;
  void operator()(const UI::ShadowShape& shadow) const;
  void operator()(const UI::ImageShape& image) const;
  void operator()(const UI::TextShape& text) const;
  void operator()(const UI::MeshShape& mesh) const;
  void operator()(const UI::BeginClip& clip) const;
  void operator()(const UI::EndClip& end) const;

 private:
  struct Paint {
    UI::Color color{};
    std::shared_ptr<const Bitmap> texture{};
    UI::Transform toUv{0, 0, 0, 0, 0, 0};  // From the shape's coordinates to the texture's.
  };

  static UI::Transform Mapping(const UI::Rect& from, const UI::Rect& to);
  bool IsVisible(const UI::Rect& rect) const;
  UI::Vec2 Snap(UI::Vec2 point) const;
  UI::Rect Snap(const UI::Rect& rect) const;
  UI::Edges Pixels(float count) const;
  RoundedBox Place(const UI::Rect& rect, const UI::CornerRadii& radii) const;
  UI::Vertex MakeVertex(UI::Vec2 point, const Paint& paint, float coverage = 1) const;

  void FillRect(const UI::Rect& rect, const Paint& paint) const;
  void FillConvex(const Outline& outline, const Paint& paint, float coverage) const;
  void FillBand(const Outline& from, float fromCoverage, const Outline& to, float toCoverage, const Paint& paint) const;
  void FillBox(const RoundedBox& box, const Paint& paint, const UI::Edges& inset = {}) const;
  UI::Edges BorderWidths(const UI::Edges& widths) const;
  void StrokeBox(const RoundedBox& box, const UI::Edges& widths, UI::Color color) const;

  Paint ImagePaint(UI::ImageId id, UI::Vec2 drawnSize, UI::Color tint) const;
  void DrawSliced(const UI::ImageShape& image) const;

  const PaintContext& _context;
  FrameBuilder& _builder;
  UI::Transform _toPixels;
  UI::Vec2 _pixelsPerUnit;
  float _opacity;
  bool _isAligned;  // Only moved: neither turned nor scaled.
};

}  // namespace Poker::Device
