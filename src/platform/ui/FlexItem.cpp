/*
 * Turns an element's style into the numbers that flex layout works with, and shares the length of
 * a line among its items. The constructor resolves margins, insets, limits and sizes against the
 * parent, leaving `Space::kOpen` where a size is not yet known. `ShareLength` needs each item's
 * `basis` and main size to be set, and writes the final main size; `OffsetIn` then places an item
 * in the room it gets. Items hold plain pointers to the element and its style, so they must not
 * outlive it.
 */
#include "platform/ui/FlexItem.h"

#include <algorithm>
#include <limits>

#include "platform/ui/ElementState.h"

namespace Poker::UI {
namespace {

constexpr float kNegligible = 0.001F;

// Percentages of all four edges, top and bottom too, refer to the parent's width: 10% of 200 is
// 20.
Edges ResolveEdges(Length left, Length top, Length right, Length bottom, float parentWidth) {
  const float whole = std::max(parentWidth, 0.0F);
  return {left.Resolve(whole), top.Resolve(whole), right.Resolve(whole), bottom.Resolve(whole)};
}

float ResolveLimit(Length length, float whole) {
  const float limit = ResolveSize(length, whole);
  return IsGiven(limit) ? limit : std::numeric_limits<float>::infinity();
}

// Hands `spare` (negative to take away) to the items by `weight`. An item that meets a limit stays there, and the
// others share the rest. Returns what could not be handed out.
template <class Weight>
float Distribute(std::span<FlexItem> line, const Axis& main, float spare, Weight weight) {
  std::vector<FlexItem*> flexing;
  for (FlexItem& item : line) {
    if (weight(item) <= 0) continue;
    flexing.push_back(&item);
    // `spare` was reckoned from current sizes, but shares start from `basis`. An item of size 120
    // and basis 100 gives 20 back.
    spare += item.size.*main.size - item.basis;
  }
  while (!flexing.empty()) {
    float totalWeight = 0;
    for (const FlexItem* item : flexing) totalWeight += weight(*item);
    const auto wanted = [&, share = spare / totalWeight](const FlexItem& item) {
      return item.basis + share * weight(item);
    };
    float violation = 0;
    for (FlexItem* item : flexing) {
      item->size.*main.size = item->Clamp(main, wanted(*item));
      violation += item->size.*main.size - wanted(*item);
    }
    if (std::abs(violation) < kNegligible) return 0;
    // Fixes only the items limited in the direction that prevails, then shares again. With 100
    // spare and two items of basis 50 and equal weight, one limited to 60, both want 100; the
    // first stays at 60, 90 remains, and the second gets 140.
    const auto limited = std::erase_if(flexing, [&](const FlexItem* item) {
      if ((item->size.*main.size - wanted(*item)) * violation <= 0) return false;
      spare -= item->size.*main.size - item->basis;
      return true;
    });
    if (limited == 0) break;
  }
  return spare;
}

// Items that grow give way first and those with a set size last, so that a long list or text does not squeeze the
// header or icon beside it.
enum class Yielding { First, Second, Last };

Yielding YieldingOf(const FlexItem& item, const Axis& main) {
  // Growth is tested first, so a growing item with a set size still yields first.
  if (item.style->flexGrow > 0) return Yielding::First;
  return IsGiven(item.styledSize.*main.size) ? Yielding::Last : Yielding::Second;
}

}  // namespace

float ResolveSize(Length length, float whole) {
  if (length.isAuto() || (length.unit == Length::Unit::Percent && !IsGiven(whole))) return Space::kOpen;
  return std::max(0.0F, length.Resolve(whole));
}

FlexItem::FlexItem(Element& child, Vec2 parentSize, Align parentAlignment)
    : element(&child), style(&child.state().style) {
  const Style& s = *style;
  align = s.alignSelf == Align::Auto ? parentAlignment : s.alignSelf;
  margins = ResolveEdges(s.marginLeft, s.marginTop, s.marginRight, s.marginBottom, parentSize.x);
  const auto flag = [](Length margin) { return margin.isAuto() ? 1.0F : 0.0F; };
  autoMargins = {flag(s.marginLeft), flag(s.marginTop), flag(s.marginRight), flag(s.marginBottom)};
  const Edges padding = ResolveEdges(s.paddingLeft, s.paddingTop, s.paddingRight, s.paddingBottom, parentSize.x);
  insets = {padding.left + s.borderLeftWidth, padding.top + s.borderTopWidth, padding.right + s.borderRightWidth,
            padding.bottom + s.borderBottomWidth};
  styledSize = {ResolveSize(s.width, parentSize.x), ResolveSize(s.height, parentSize.y)};
  // Raises the minimum to what padding and border take: a minimum of 10 with insets of 20 on both
  // sides becomes 40.
  minSize = {std::max(ResolveSize(s.minWidth, parentSize.x), kHorizontal.Sum(insets)),
             std::max(ResolveSize(s.minHeight, parentSize.y), kVertical.Sum(insets))};
  maxSize = {ResolveLimit(s.maxWidth, parentSize.x), ResolveLimit(s.maxHeight, parentSize.y)};
  size = styledSize;
  if (IsGiven(size.x)) size.x = Clamp(kHorizontal, size.x);
  if (IsGiven(size.y)) size.y = Clamp(kVertical, size.y);
  ApplyAspectRatio();
}

float FlexItem::Clamp(const Axis& axis, float length) const {
  // The minimum is applied last and wins: length 60 with maximum 50 and minimum 80 gives 80.
  return std::max({std::min(length, maxSize.*axis.size), minSize.*axis.size, 0.0F});
}

void FlexItem::ApplyAspectRatio() {
  // Needs exactly one known side. Width 160 at ratio 2 gives height 80; if a limit changes that
  // height, the width stays and the ratio is not kept.
  if (style->aspectRatio <= 0 || IsGiven(size.x) == IsGiven(size.y)) return;
  if (IsGiven(size.x)) {
    size.y = Clamp(kVertical, size.x / style->aspectRatio);
  } else {
    size.x = Clamp(kHorizontal, size.y * style->aspectRatio);
  }
}

bool FlexItem::Stretches(const Axis& cross) const {
  const bool followsRatio = style->aspectRatio > 0 && (IsGiven(styledSize.x) || IsGiven(styledSize.y));
  // Tests `styledSize`, because `size` may already hold a side derived from the ratio.
  return align == Align::Stretch && !IsGiven(styledSize.*cross.size) && cross.Sum(autoMargins) == 0 && !followsRatio;
}

float FlexItem::OffsetIn(const Axis& axis, float room, Align alignment) const {
  const float spare = room - Outer(axis);
  const float automatic = axis.Sum(autoMargins);
  // Auto margins share positive room before alignment counts: with 40 spare, two put 20 before the
  // item. Without them, a negative spare can move the item past the start.
  return margins.*axis.start + (automatic > 0 ? std::max(spare, 0.0F) * autoMargins.*axis.start / automatic
                                              : AlignedOffset(alignment, spare));
}

void ShareLength(std::span<FlexItem> line, const Axis& main, float length) {
  float spare = length;
  for (const FlexItem& item : line) spare -= item.Outer(main);
  if (spare > kNegligible) {
    Distribute(line, main, spare, [](const FlexItem& item) { return item.style->flexGrow; });
    return;
  }
  for (const Yielding turn : {Yielding::First, Yielding::Second, Yielding::Last}) {
    if (spare > -kNegligible) return;
    spare = Distribute(line, main, spare, [&](const FlexItem& item) {
      // Weighted by basis, so larger items lose more: at equal shrink, bases 100 and 300 that are
      // 40 too long lose 10 and 30. What one group cannot give up passes to the next.
      return YieldingOf(item, main) == turn ? item.style->flexShrink * item.basis : 0;
    });
  }
}

float AlignedOffset(Align alignment, float spare) {
  if (alignment == Align::Center) return spare / 2;
  return alignment == Align::FlexEnd ? spare : 0;
}

}  // namespace Poker::UI
