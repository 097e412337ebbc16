#include "platform/ui/Painting.h"

#include <algorithm>
#include <ranges>
#include <vector>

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

// Walks a tree, and writes down where each element's picture lies when `painting` is not 0.
class Walk {
 public:
  // The list's commands will stand from `base` on in the list that the records are of.
  Walk(Resources& resources, DrawList& list, std::uint64_t painting, std::size_t base = 0)
      : _resources(resources), _list(list), _painting(painting), _base(base) {}

  void Paint(Element& element, const Surroundings& outer) {
    const std::size_t first = _base + _list.commands().size();
    PaintWithin(element, outer);
    if (_painting != 0) {
      element.state().painted = {_painting,       first,         _base + _list.commands().size(),
                                 outer.transform, outer.opacity, outer.view};
    }
  }

 private:
  void PaintWithin(Element& element, const Surroundings& outer) {
    ElementState& state = element.state();
    const Style& style = state.style;
    if (style.display == Display::None || style.opacity <= 0 || style.scale.x == 0 || style.scale.y == 0) return;

    Surroundings inner{outer.transform * LocalTransform(state), outer.opacity * std::min(style.opacity, 1.0F),
                       outer.view};
    const Rect box{0, 0, state.layout.rect.width, state.layout.rect.height};
    const Rect bounds = inner.transform.Bounds(box);
    const bool painted = style.visibility == Visibility::Visible &&
                         !bounds.Inset(Edges::All(-kOverhang)).Intersection(outer.view).empty();
    Painter painter(_list, _resources, inner.transform, inner.opacity);
    if (painted && !box.empty()) PaintBackground(state, box, painter);

    const bool clips = style.overflow == Overflow::Hidden;
    if (clips) {
      inner.view = outer.view.Intersection(bounds);
      if (inner.view.empty()) return;
      _list.PushClip(box.Inset(style.borderWidths()), Grown(RadiiOf(style, box.size()), -style.borderTopWidth),
                     inner.transform);
    }
    if (painted) element.DrawContent(painter);
    for (const auto& child : state.children) Paint(*child, inner);
    if (clips) _list.PopClip();
  }

  Resources& _resources;
  DrawList& _list;
  std::uint64_t _painting;
  std::size_t _base;
};

// Elements that are not painted again keep no record that could be taken for one of this painting.
void ForgetRecords(Element& element) {
  element.state().painted.painting = 0;
  for (const auto& child : element.state().children) ForgetRecords(*child);
}

// Whether `element` lies within one of the others, which are marked.
bool WithinMarked(const Element& element) {
  for (const Element* above = element.parent(); above; above = above->parent()) {
    if (above->state().repaintAsked) return true;
  }
  return false;
}

}  // namespace

void PaintTree(Element& root, const Rect& view, Resources& resources, DrawList& list, std::uint64_t painting) {
  Walk(resources, list, painting).Paint(root, {.view = view});
}

bool RepaintInPlace(std::span<Element* const> elements, std::uint64_t painting, Resources& resources, DrawList& list) {
  // Only the outermost of those that lie within one another are painted again, with all that they hold.
  for (Element* element : elements) element->state().repaintAsked = true;
  std::vector<Element*> outermost;
  for (Element* element : elements) {
    if (!WithinMarked(*element)) outermost.push_back(element);
  }
  for (Element* element : elements) element->state().repaintAsked = false;

  struct Part {
    std::size_t first;
    std::vector<DrawCommand> commands;
  };
  std::vector<Part> parts;
  for (Element* element : outermost) {
    const PaintRecord record = element->state().painted;
    // One that was not painted last time may be one that nothing shows, or one that would be new in the list.
    if (record.painting != painting) {
      if (IsDisplayedInPanel(*element)) return false;
      continue;
    }
    ForgetRecords(*element);
    DrawList made;
    Walk(resources, made, painting, record.firstCommand)
        .Paint(*element, {record.transform, record.opacity, record.view});
    if (made.commands().size() != record.endCommand - record.firstCommand) return false;
    parts.push_back({record.firstCommand, {made.commands().begin(), made.commands().end()}});
  }
  for (Part& part : parts) list.Replace(part.first, part.commands);
  return true;
}

}  // namespace Poker::UI
