/*
 * Keeps one element's own style values and passes each change on to its style at once. The setters
 * for several sides and the one for CSS text all end in Set for a single property, which applies
 * the value and then records it, so `_values` holds at most one entry per property. Unset removes
 * the entry and lets the cascade work the value out again.
 */
#include "platform/ui/InlineStyle.h"

#include <algorithm>

#include "platform/ui/AssetText.h"
#include "platform/ui/Cascade.h"
#include "platform/ui/Declaration.h"
#include "platform/ui/Element.h"
#include "platform/ui/Transitions.h"

namespace Poker::UI {

InlineStyle& InlineStyle::setSize(Length width, Length height) { return setWidth(width).setHeight(height); }

InlineStyle& InlineStyle::setInset(Length distance) {
  return setLeft(distance).setTop(distance).setRight(distance).setBottom(distance);
}

InlineStyle& InlineStyle::setMargin(const Edges& margins) {
  setMarginLeft(margins.left).setMarginTop(margins.top);
  return setMarginRight(margins.right).setMarginBottom(margins.bottom);
}

InlineStyle& InlineStyle::setPadding(const Edges& paddings) {
  setPaddingLeft(paddings.left).setPaddingTop(paddings.top);
  return setPaddingRight(paddings.right).setPaddingBottom(paddings.bottom);
}

InlineStyle& InlineStyle::setBorderWidth(float width) {
  return setBorderLeftWidth(width).setBorderTopWidth(width).setBorderRightWidth(width).setBorderBottomWidth(width);
}

InlineStyle& InlineStyle::setBorderRadius(Length radius) {
  setBorderTopLeftRadius(radius).setBorderTopRightRadius(radius);
  return setBorderBottomRightRadius(radius).setBorderBottomLeftRadius(radius);
}

InlineStyle& InlineStyle::Set(Property property, StyleValue value) {
  // Classes switched just before may decide whether this change is a transition.
  _owner.resolvedStyle();
  // Applied before it is recorded, because the moves below leave `value` emptied.
  ChangeStyle(_owner, property, value);
  if (const auto known = std::ranges::find(_values, property, &PropertyValue::property); known != _values.end()) {
    known->value = std::move(value);
  } else {
    _values.push_back({property, std::move(value)});
  }
  return *this;
}

InlineStyle& InlineStyle::Set(std::string_view declarations) {
  for (auto& [property, value] : ParseInlineStyle(declarations, {}, RequestedByCode())) Set(property, std::move(value));
  return *this;
}

InlineStyle& InlineStyle::Unset(Property property) {
  // A property that was not set here costs nothing: no style is invalidated.
  if (std::erase_if(_values, [property](const PropertyValue& known) { return known.property == property; }) == 0) {
    return *this;
  }
  Cascade::InvalidateStyle(_owner);
  // Outside a panel the property goes straight back to its default from a fresh Style.
  if (!_owner.panel()) ChangeStyle(_owner, property, Style().Get(property));
  return *this;
}

// The pointer leads into `_values` and holds only until the next Set or Unset, so Get copies the
// value out at once.
const StyleValue* InlineStyle::Find(Property property) const {
  const auto known = std::ranges::find(_values, property, &PropertyValue::property);
  return known == _values.end() ? nullptr : &known->value;
}

}  // namespace Poker::UI
