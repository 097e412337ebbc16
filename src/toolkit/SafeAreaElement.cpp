/*
 * Turns the panel's safe-area insets into margins whenever an element's geometry changes.
 * SafeAreaElement puts them on its inner container, after dropping the excluded sides and, if
 * margins collapse, whatever its own margins already cover. SafeAreaSimpleElement puts them on
 * itself unaltered. Reading attributes only sets fields, so new values take effect at the next
 * geometry change.
 */
#include "toolkit/SafeAreaElement.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/ui/Panel.h"

namespace Poker {
namespace {

UI::Edges InsetsOf(const UI::Element& element) {
  // An element that is in no panel has no insets to report and gets zeros.
  return element.panel() != nullptr ? element.panel()->safeArea() : UI::Edges{};
}

}  // namespace

std::string SafeAreaElement::Offset::ToString() const {
  return fmt::format("l: {0}, r: {1}, t:{2}, b: {3}", Left, Right, Top, Bottom);
}

SafeAreaElement::SafeAreaElement() : _contentContainer(EmplacePart("safe-area-content-container")) {
  style().setPosition(UI::Position::Absolute).setInset(0);
  _contentContainer.style().setFlexGrow(1).setFlexShrink(0);
  // Starting from nothing, the container is as large as the safe area however much it holds.
  _contentContainer.style().setFlexBasis(0);
  On<UI::GeometryChangedEvent>([this] { ApplyInsets(); });
}

SafeAreaElement::Offset SafeAreaElement::GetSafeAreaOffset() const {
  const UI::Edges insets = InsetsOf(*this);
  return {.Left = ExcludeLeft ? 0 : insets.left,
          .Right = ExcludeRight ? 0 : insets.right,
          .Top = ExcludeTop ? 0 : insets.top,
          .Bottom = ExcludeBottom ? 0 : insets.bottom};
}

SafeAreaElement::Offset SafeAreaElement::GetMarginOffset() const {
  const UI::Edges margins = resolvedMargins();
  return {.Left = margins.left, .Right = margins.right, .Top = margins.top, .Bottom = margins.bottom};
}

void SafeAreaElement::ApplyAttributes(const UI::Attributes& attributes) {
  Element::ApplyAttributes(attributes);
  CollapseMargins = attributes.GetBool("collapse-margins", true);
  ExcludeLeft = attributes.GetBool("exclude-left", false);
  ExcludeRight = attributes.GetBool("exclude-right", false);
  ExcludeTop = attributes.GetBool("exclude-top", false);
  ExcludeBottom = attributes.GetBool("exclude-bottom", false);
  ExcludeTvos = attributes.GetBool("exclude-tvos", false);
}

void SafeAreaElement::ApplyInsets() {
  const Offset safe = GetSafeAreaOffset();
  const Offset own = CollapseMargins ? GetMarginOffset() : Offset{};
  // Gives the part of an inset that the margin does not cover yet: inset 44 with margin 16 leaves
  // 28, inset 10 with margin 16 leaves 0. The result is never negative.
  const auto beyond = [](float inset, float margin) { return std::max(inset, margin) - margin; };
  _contentContainer.style().setMargin({beyond(safe.Left, own.Left), beyond(safe.Top, own.Top),
                                       beyond(safe.Right, own.Right), beyond(safe.Bottom, own.Bottom)});
}

SafeAreaSimpleElement::SafeAreaSimpleElement() {
  style().setFlexGrow(1).setFlexShrink(1);
  // The margins depend on the panel alone, so the layout they cause leads to the same values
  // again.
  On<UI::GeometryChangedEvent>([this] { style().setMargin(InsetsOf(*this)); });
}

}  // namespace Poker
