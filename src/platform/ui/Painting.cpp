#include "platform/ui/Painting.h"

#include <algorithm>
#include <ranges>

#include "platform/runtime/Log.h"
#include "platform/ui/ElementState.h"
#include "platform/ui/Painter.h"

namespace Poker::UI {
namespace {

// How far outside its box an element may still draw something: a shadow, or text that overflows.
constexpr float kOverhang = 160;

CornerRadii RadiiOf(const Style& style, Vec2 size) {
  const auto radius = [size](Length length) { return Vec2{length.Resolve(size.x), length.Resolve(size.y)}; };
  return {radius(style.borderTopLeftRadius), radius(style.borderTopRightRadius), radius(style.borderBottomRightRadius),
          radius(style.borderBottomLeftRadius)};
}

// The radii of the same outline moved outward by `distance`; a sharp corner stays sharp.
CornerRadii Grown(const CornerRadii& radii, float distance) {
  const auto grow = [distance](Vec2 radius) {
    return radius == Vec2{} ? radius : Vec2{std::max(0.0F, radius.x + distance), std::max(0.0F, radius.y + distance)};
  };
  return {grow(radii.topLeft), grow(radii.topRight), grow(radii.bottomRight), grow(radii.bottomLeft)};
}

void PaintShadows(const Style& style, const Rect& box, const CornerRadii& radii, Painter& painter) {
  for (const auto& shadow : std::views::reverse(style.boxShadow)) {
    const Rect rect = Rect{shadow.offset.x, shadow.offset.y, box.width, box.height}.Inset(Edges::All(-shadow.spread));
    if (shadow.color.a > 0) painter.Draw(ShadowShape{rect, Grown(radii, shadow.spread), shadow.blur, shadow.color});
  }
}

const ImageInfo& BackgroundImage(ElementState& state, Resources& resources) {
  if (!state.image) {
    const std::string& name = state.style.backgroundImage;
    state.image = name.empty() ? ImageInfo{} : resources.FindImage(name);
    if (!state.image) {
      Log::Error(R"(Missing image "{}" on element "{}")", name, state.name);
      state.image = ImageInfo{};
    }
  }
  return *state.image;
}

ImageShape FitImage(const Style& style, const ImageInfo& image, const Rect& box, const CornerRadii& radii) {
  ImageShape shape{.rect = box, .image = image.id, .tint = style.imageTint, .radii = radii};
  shape.tint.a = std::min(shape.tint.a, 1.0F);
  shape.slices = style.imageSlice;
  shape.sliceScale = style.imageSliceScale;
  if (style.imageSlice != Edges{} || style.backgroundSize == BackgroundSize::Stretch) return shape;

  const Vec2 scales{box.width / image.size.x, box.height / image.size.y};
  if (style.backgroundSize == BackgroundSize::Contain) {
    const Vec2 size = image.size * std::min(scales.x, scales.y);
    shape.rect = {(box.width - size.x) / 2, (box.height - size.y) / 2, size.x, size.y};
    // The corners of a picture well inside its box are not the box's corners.
    if ((size - box.size()).Length() > 2) shape.radii = {};
  } else {
    const Vec2 seen = scales / std::max(scales.x, scales.y);
    shape.source = {(1 - seen.x) / 2, (1 - seen.y) / 2, seen.x, seen.y};
  }
  return shape;
}

void PaintBackground(ElementState& state, const Rect& box, Painter& painter) {
  const Style& style = state.style;
  const CornerRadii radii = RadiiOf(style, box.size());
  PaintShadows(style, box, radii, painter);

  const ImageInfo& image = BackgroundImage(state, painter.resources());
  const bool hasImage = image.id != ImageId::None;
  const bool hasFill = style.backgroundColor.a > 0 || style.backgroundGradient.kind != Gradient::Kind::None;
  const bool hasBorder = style.borderColor.a > 0 && style.borderWidths() != Edges{};
  // The border lies above the image, and the fill below it.
  if (hasFill || (hasBorder && !hasImage)) {
    const Edges border = hasBorder && !hasImage ? style.borderWidths() : Edges{};
    painter.Draw(BoxShape{box, radii, style.backgroundColor, style.backgroundGradient, border, style.borderColor});
  }
  if (hasImage) painter.Draw(FitImage(style, image, box, radii));
  if (hasImage && hasBorder) painter.Draw(BoxShape{box, radii, {}, {}, style.borderWidths(), style.borderColor});
}

struct Surroundings {
  Transform transform;
  float opacity = 1;
  Rect view;
};

void Paint(Element& element, const Surroundings& outer, Resources& resources, DrawList& list) {
  ElementState& state = element.state();
  const Style& style = state.style;
  if (style.display == Display::None || style.opacity <= 0 || style.scale.x == 0 || style.scale.y == 0) return;

  Surroundings inner{outer.transform * LocalTransform(state), outer.opacity * std::min(style.opacity, 1.0F),
                     outer.view};
  const Rect box{0, 0, state.layout.rect.width, state.layout.rect.height};
  const Rect bounds = inner.transform.Bounds(box);
  const bool painted =
      style.visibility == Visibility::Visible && !bounds.Inset(Edges::All(-kOverhang)).Intersection(outer.view).empty();
  Painter painter(list, resources, inner.transform, inner.opacity);
  if (painted && !box.empty()) PaintBackground(state, box, painter);

  const bool clips = style.overflow == Overflow::Hidden;
  if (clips) {
    inner.view = outer.view.Intersection(bounds);
    if (inner.view.empty()) return;
    list.PushClip(box.Inset(style.borderWidths()), Grown(RadiiOf(style, box.size()), -style.borderTopWidth),
                  inner.transform);
  }
  if (painted) element.DrawContent(painter);
  for (const auto& child : state.children) Paint(*child, inner, resources, list);
  if (clips) list.PopClip();
}

}  // namespace

void PaintTree(Element& root, const Rect& view, Resources& resources, DrawList& list) {
  Paint(root, {.view = view}, resources, list);
}

}  // namespace Poker::UI
