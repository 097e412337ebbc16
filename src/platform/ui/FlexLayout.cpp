/*
 * Lays out a tree of elements by two recursions that meet in Container. Update starts Place at the
 * root; Place stores an element's rectangle and, if the element was dirty or changed size, builds
 * a Container that places the children through Place again. Building a Container sizes its
 * children, which asks Measure for sides still open, and Measure builds further Containers just
 * for their natural size. Measured sizes are kept in each element's LayoutState, so Invalidate has
 * to clear them on the way up the tree.
 */
#include "platform/ui/FlexLayout.h"

#include <algorithm>
#include <limits>

#include "platform/ui/ElementState.h"
#include "platform/ui/FlexItem.h"
#include "platform/ui/PanelState.h"

namespace Poker::UI::FlexLayout {
namespace {

constexpr float kOpen = Space::kOpen;
constexpr float kEndless = std::numeric_limits<float>::infinity();
// Keeps a sum's rounding error from pushing the last item onto a new line.
constexpr float kWrapTolerance = 0.05F;
constexpr std::size_t kMeasurementsKept = 8;

Vec2 Measure(const FlexItem& item, const Space& space);
void Place(const FlexItem& item, Vec2 position);

// What is left of `length` after `taken`; an open length stays open.
float Less(float length, float taken) { return IsGiven(length) ? std::max(0.0F, length - taken) : kOpen; }

// Measures an open width in the room left after the margins, which is where text wraps. The result
// is clamped again, because the content's width may lie outside the item's limits even though the
// room did not.
void SettleWidth(FlexItem& item, float room) {
  if (IsGiven(item.size.x)) return;
  const float maxWidth = item.Clamp(kHorizontal, room - kHorizontal.Sum(item.margins));
  item.size.x = item.Clamp(kHorizontal, Measure(item, {item.size, maxWidth}).x);
  item.ApplyAspectRatio();
}

// Needs a settled width: a ratio derives the height from it, and otherwise the content is measured
// at exactly that width.
void SettleHeight(FlexItem& item) {
  item.ApplyAspectRatio();
  if (!IsGiven(item.size.y)) item.size.y = item.Clamp(kVertical, Measure(item, {item.size}).y);
}

// Where the first of `count` items starts, and what is added between neighbours.
std::pair<float, float> Justified(Justify justify, float spare, std::size_t count) {
  const auto items = static_cast<float>(count);
  // The spacing modes treat a negative spare as 0, so they don't pull items over each other.
  // Center and FlexEnd use it as it is: a spare of -20 centres at -10 and overflows both ends
  // alike.
  const float shared = std::max(spare, 0.0F);
  switch (justify) {
    case Justify::FlexStart:
      break;
    case Justify::Center:
      return {spare / 2, 0};
    case Justify::FlexEnd:
      return {spare, 0};
    case Justify::SpaceBetween:
      return {0, count > 1 ? shared / (items - 1) : 0};
    case Justify::SpaceAround:
      // For 3 items and a spare of 60 this starts at 10 and adds 20 between neighbours;
      // SpaceBetween gives 0 and 30, SpaceEvenly 15 and 15.
      return {shared / items / 2, shared / items};
    case Justify::SpaceEvenly:
      return {shared / (items + 1), shared / (items + 1)};
  }
  return {0, 0};
}

// Sizes the children of one element in a given space, and can then place them.
class Container {
 public:
  Container(Element& element, const Space& space)
      : _element(element),
        _style(element.state().style),
        _insets(element.state().layout.insets),
        _isRow(_style.flexDirection == FlexDirection::Row || _style.flexDirection == FlexDirection::RowReverse),
        _reversed(_style.flexDirection == FlexDirection::RowReverse ||
                  _style.flexDirection == FlexDirection::ColumnReverse),
        _wraps(_style.flexWrap == FlexWrap::Wrap),
        _main(_isRow ? kHorizontal : kVertical),
        _cross(_isRow ? kVertical : kHorizontal),
        _mainGap(_isRow ? _style.columnGap : _style.rowGap),
        _crossGap(_isRow ? _style.rowGap : _style.columnGap),
        _inner{Less(space.size.x, kHorizontal.Sum(_insets)), Less(space.size.y, kVertical.Sum(_insets))},
        _widthRoom(IsGiven(_inner.x) ? _inner.x : Less(space.maxWidth, kHorizontal.Sum(_insets))) {
    // Each step reads what the one before it set: lines break by the unflexed sizes, and flexing
    // then works within a line.
    CollectItems();
    BreakLines();
    for (Line& line : _lines) SizeLine(line);
  }

  // The size of the element when it hugs its content.
  Vec2 NaturalSize() const {
    Vec2 content;
    for (const Line& line : _lines) content.*_main.size = std::max(content.*_main.size, LengthOf(line.items));
    content.*_cross.size = TotalThickness();
    const Vec2 own = _element.MeasureContent(_widthRoom);
    return {std::max(content.x, own.x) + kHorizontal.Sum(_insets), std::max(content.y, own.y) + kVertical.Sum(_insets)};
  }

  // Needs a space with both sides given.
  void PlaceChildren() {
    // A container that doesn't wrap gives its single line the whole cross size, even if that makes
    // it thinner: a line of 120 in a room of 100 gets a spare of -20. Wrapped lines only ever
    // grow, so two lines with a spare of 30 gain 15 each.
    const float spare = _inner.*_cross.size - TotalThickness();
    const bool stretchLines = !_wraps || (_style.alignContent == Align::Stretch && spare > 0);
    float offset = stretchLines ? 0 : AlignedOffset(_style.alignContent, spare);
    for (Line& line : _lines) {
      if (stretchLines) line.thickness += spare / static_cast<float>(_lines.size());
      PlaceLine(line, offset);
      offset += line.thickness + _crossGap;
    }
    for (const auto& child : _element.state().children) {
      const Style& style = child->state().style;
      if (style.display != Display::None && style.position == Position::Absolute) PlaceAbsolute(*child);
    }
  }

 private:
  struct Line {
    // Points into `_items`, so nothing may be added there once the lines are broken.
    std::span<FlexItem> items;
    float thickness = 0;
  };

  void CollectItems() {
    for (const auto& child : _element.state().children) {
      const Style& style = child->state().style;
      if (style.display == Display::None || style.position == Position::Absolute) continue;
      FindBasis(_items.emplace_back(*child, _inner, _style.alignItems));
    }
  }

  void FindBasis(FlexItem& item) const {
    // Stretching comes before measuring, so that a column's text is measured at the width it will
    // really get, and a ratio can derive a row item's width from its height.
    if (!_wraps && IsGiven(_inner.*_cross.size) && item.Stretches(_cross)) {
      Stretch(item, _inner.*_cross.size);
      item.ApplyAspectRatio();
    }
    const float styledBasis = ResolveSize(item.style->flexBasis, _inner.*_main.size);
    if (IsGiven(styledBasis)) item.size.*_main.size = item.Clamp(_main, styledBasis);
    SettleWidth(item, _widthRoom);
    if (!_isRow) SettleHeight(item);
    // A styled basis is kept without the minimum and maximum, but it can't be less than the
    // insets: a basis of 10 with insets of 16 counts as 16.
    item.basis = IsGiven(styledBasis) ? std::max(styledBasis, _main.Sum(item.insets)) : item.size.*_main.size;
  }

  void Stretch(FlexItem& item, float thickness) const {
    item.size.*_cross.size = item.Clamp(_cross, thickness - _cross.Sum(item.margins));
  }

  float MainRoom() const {
    if (_isRow) return _widthRoom;
    return IsGiven(_inner.y) ? _inner.y : kEndless;
  }

  void BreakLines() {
    const float room = _wraps ? MainRoom() + kWrapTolerance : kEndless;
    // The first item is taken without a check, so a line is never empty, even if that item alone
    // is too long. With a room of 200, a gap of 10 and items of 90, two fit at 190 and the third
    // would make 290.
    for (auto first = _items.begin(); first != _items.end();) {
      float length = first->Outer(_main);
      auto end = first + 1;
      for (; end != _items.end(); ++end) {
        length += _mainGap + end->Outer(_main);
        if (length > room) break;
      }
      _lines.push_back({{first, end}});
      first = end;
    }
  }

  // Needs at least one item, or the unsigned subtraction wraps around.
  float GapsOf(std::span<const FlexItem> items) const { return _mainGap * static_cast<float>(items.size() - 1); }

  float LengthOf(std::span<const FlexItem> items) const {
    float length = GapsOf(items);
    for (const FlexItem& item : items) length += item.Outer(_main);
    return length;
  }

  float TotalThickness() const {
    // Starts one gap short, so that n lines count n - 1 gaps: two lines of 40 with a gap of 10
    // give -10 + 50 + 50 = 90.
    float total = _lines.empty() ? 0 : -_crossGap;
    for (const Line& line : _lines) total += line.thickness + _crossGap;
    return total;
  }

  void SizeLine(Line& line) const {
    // With the main side open, a line keeps its content's length and is squeezed only where that
    // exceeds the maximum width. An open column has endless room and is not squeezed.
    const float length = IsGiven(_inner.*_main.size) ? MainRoom() : std::min(LengthOf(line.items), MainRoom());
    ShareLength(line.items, _main, length - GapsOf(line.items));
    for (FlexItem& item : line.items) {
      // A ratio follows the flexed length, unless the style fixes the other side.
      if (item.style->aspectRatio > 0 && item.size.*_main.size != item.basis &&
          !IsGiven(item.styledSize.*_cross.size)) {
        // Reopens the side so that SettleHeight below derives it afresh from the flexed length.
        item.size.*_cross.size = kOpen;
      }
      SettleHeight(item);
      line.thickness = std::max(line.thickness, item.Outer(_cross));
    }
  }

  void PlaceLine(const Line& line, float crossOffset) const {
    const float spare = _inner.*_main.size - LengthOf(line.items);
    float autoMargins = 0;
    for (const FlexItem& item : line.items) autoMargins += _main.Sum(item.autoMargins);
    // Automatic margins take positive spare before `justify-content` sees any: a spare of 60 with
    // two such margins gives 30 to each, and the items are then justified with 0.
    const float autoMargin = autoMargins > 0 ? std::max(spare, 0.0F) / autoMargins : 0;
    auto [pen, between] = Justified(_style.justifyContent, autoMargin > 0 ? 0 : spare, line.items.size());

    for (FlexItem& item : line.items) {
      // The line's thickness is final only now, after PlaceChildren has handed out the spare. An
      // item with a ratio keeps its size, as stretching one side would break the ratio.
      if (item.Stretches(_cross) && item.style->aspectRatio <= 0) Stretch(item, line.thickness);
      const float outer = item.Outer(_main) + autoMargin * _main.Sum(item.autoMargins);
      // Reversed lines run the same pen from the far end: in a length of 300, a first item of 80
      // starts at 220.
      const float start = _reversed ? _inner.*_main.size - pen - outer : pen;
      Vec2 position;
      position.*_main.size = start + item.OffsetIn(_main, outer, Align::FlexStart);
      position.*_cross.size = crossOffset + item.OffsetIn(_cross, line.thickness, item.align);
      // The relative offset moves just this item; `pen` ignores it, so its neighbours stay where
      // they are.
      Place(item, position + Vec2{_insets.left, _insets.top} + RelativeOffset(*item.style));
      pen += outer + _mainGap + between;
    }
  }

  Vec2 RelativeOffset(const Style& style) const {
    return {style.left.Resolve(_inner.x, -style.right.Resolve(_inner.x)),
            style.top.Resolve(_inner.y, -style.bottom.Resolve(_inner.y))};
  }

  void PlaceAbsolute(Element& child) const {
    const Vec2 outer = _element.state().layout.rect.size();
    // Offsets count from inside the borders, not the padding. This reads the element's own
    // rectangle, which Place must have stored before.
    const Vec2 room = Rect{0, 0, outer.x, outer.y}.Inset(_style.borderWidths()).size();
    FlexItem item(child, room, _style.alignItems);
    const Style& style = *item.style;
    // Two given offsets determine an open side: in a room of 200, a left of 10 and a right of 30
    // leave 160, less the margins. The horizontal call comes first, and if a ratio then fills the
    // height, the vertical call leaves it alone.
    const auto span = [&](const Axis& axis, Length start, Length end) {
      const float whole = room.*axis.size;
      if (IsGiven(item.size.*axis.size) || start.isAuto() || end.isAuto()) return;
      item.size.*axis.size =
          item.Clamp(axis, whole - start.Resolve(whole) - end.Resolve(whole) - axis.Sum(item.margins));
      item.ApplyAspectRatio();
    };
    span(kHorizontal, style.left, style.right);
    span(kVertical, style.top, style.bottom);
    // A child with its own maximum width is measured in endless room and limited by Clamp instead,
    // so it may become wider than its parent.
    SettleWidth(item, style.maxWidth.isAuto() ? room.x : kEndless);
    SettleHeight(item);
    Place(item, {AbsolutePosition(item, kHorizontal, room.x, style.left, style.right),
                 AbsolutePosition(item, kVertical, room.y, style.top, style.bottom)});
  }

  float AbsolutePosition(const FlexItem& item, const Axis& axis, float room, Length start, Length end) const {
    // Without offsets on this axis, the child goes where it would be as the only item, inside the
    // padding.
    if (start.isAuto() && end.isAuto()) {
      return _insets.*axis.start + item.OffsetIn(axis, _inner.*axis.size, axis == _main ? MainAlignment() : item.align);
    }
    const float first = start.Resolve(room);
    const float between = room - first - end.Resolve(room);
    return _style.borderWidths().*axis.start + first +
           item.OffsetIn(axis, between, start.isAuto() ? Align::FlexEnd : Align::FlexStart);
  }

  // Where `justify-content` puts a lone item.
  Align MainAlignment() const {
    const Justify justify = _style.justifyContent;
    if (justify != Justify::FlexStart && justify != Justify::FlexEnd && justify != Justify::SpaceBetween) {
      return Align::Center;
    }
    // Reversing swaps the two ends, so FlexEnd in a reversed row means the left side.
    return (justify == Justify::FlexEnd) != _reversed ? Align::FlexEnd : Align::FlexStart;
  }

  // Members are initialised in this order, and later ones depend on earlier ones: `_inner` reads
  // `_insets`, and `_widthRoom` reads `_inner`.
  Element& _element;
  const Style& _style;
  const Edges _insets;
  const bool _isRow;
  const bool _reversed;
  const bool _wraps;
  const Axis _main;
  const Axis _cross;
  const float _mainGap;
  const float _crossGap;
  const Vec2 _inner;
  const float _widthRoom;
  std::vector<FlexItem> _items;
  std::vector<Line> _lines;
};

// Padding in percent changes with the parent's width, which the child's own record knows nothing of.
LayoutState& LayoutWithInsets(const FlexItem& item) {
  LayoutState& layout = item.element->state().layout;
  // Container reads its insets from this record, so they must be stored before one is built. A
  // padding of 10% goes from 20 to 30 when the parent widens from 200 to 300, and sizes measured
  // with the old value no longer hold.
  if (std::exchange(layout.insets, item.insets) != item.insets) {
    layout.measurements.clear();
    layout.dirty = true;
  }
  return layout;
}

Vec2 Measure(const FlexItem& item, const Space& space) {
  auto& known = LayoutWithInsets(item).measurements;
  const auto found = std::ranges::find(known, space, &LayoutState::Measurement::space);
  if (found != known.end()) return found->size;
  const Vec2 size = Container(*item.element, space).NaturalSize();
  // The oldest entry makes way, which keeps the linear search short.
  if (known.size() == kMeasurementsKept) known.erase(known.begin());
  known.push_back({space, size});
  return size;
}

void Place(const FlexItem& item, Vec2 position) {
  Element& element = *item.element;
  LayoutState& layout = LayoutWithInsets(item);
  GeometryChangedEvent change;
  change.newRect = {position.x, position.y, item.size.x, item.size.y};
  change.oldRect = layout.placed ? layout.rect : Rect{};
  layout.rect = change.newRect;
  layout.margins = item.margins;
  // The exchange stands first so that `placed` is set whatever the comparison says. A first
  // placement posts its event even if the rectangle is empty.
  if (!std::exchange(layout.placed, true) || change.newRect != change.oldRect) {
    element.panel()->state().Post(element, change);
    element.Repaint();
  }
  // Rectangles are relative to the parent, so an element that only moved needs no new layout
  // inside. The exchange comes first here too, or a resize would leave the dirty flag set.
  const bool stale = std::exchange(layout.dirty, false) || change.newRect.size() != change.oldRect.size();
  if (stale && !element.state().children.empty()) Container(element, {item.size}).PlaceChildren();
}

void MarkDirty(LayoutState& layout) {
  layout.dirty = true;
  layout.measurements.clear();
}

}  // namespace

void Update(PanelState& panel) {
  // A call made while a layout is still running returns at once.
  if (!panel.root.state().layout.dirty || std::exchange(panel.walking, true)) return;
  FlexItem root(panel.root, panel.size, Align::Stretch);
  // The root fills the panel, whatever its own style says about its size.
  root.size = panel.size;
  Place(root, {});
  panel.walking = false;
}

// Every displayed ancestor has to be marked, because Place goes no further down at one that is
// clean and keeps its size. The element's own `display` doesn't stop the climb, since hiding it
// changes its parent's layout.
void Invalidate(Element& element) {
  MarkDirty(element.state().layout);
  for (Element* above = element.parent(); above; above = above->parent()) {
    MarkDirty(above->state().layout);
    if (above->state().style.display == Display::None) return;  // Nothing inside it concerns the rest.
  }
}

// Works downwards only and leaves the ancestors' flags as they are.
void Forget(Element& element) {
  LayoutState& layout = element.state().layout;
  MarkDirty(layout);
  layout.placed = false;
  for (const auto& child : element.state().children) Forget(*child);
}

}  // namespace Poker::UI::FlexLayout
