// The style values set on one element, which take precedence over every style sheet.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/Style.h"

namespace Poker::UI {

class Element;

// Every property `x` of Style.h has `setX(value)`, which chains, and `x()`, which is empty while it is not set here:
//
//     card.style().setWidth(80).setHeight(Percent(50)).setScale({1, 0}).setBackgroundImage("Images/cards/back");
//
// A value takes effect at once: it starts a transition if one covers the property at that moment.
class InlineStyle {
 public:
  explicit InlineStyle(Element& owner) : _owner(owner) {}
  InlineStyle(const InlineStyle&) = delete;
  InlineStyle& operator=(const InlineStyle&) = delete;

#define POKER_UI_ACCESSORS(Name, field, css, Type, ...)                                \
  InlineStyle& set##Name(Type value) { return Set(Property::Name, std::move(value)); } \
  std::optional<Type> field() const { return Get<Type>(Property::Name); }
  POKER_UI_PROPERTIES(POKER_UI_ACCESSORS)
#undef POKER_UI_ACCESSORS

  InlineStyle& setSize(Length width, Length height);
  // Left, top, right and bottom.
  InlineStyle& setInset(Length distance);
  InlineStyle& setMargin(const Edges& margins);
  InlineStyle& setPadding(const Edges& paddings);
  InlineStyle& setBorderWidth(float width);
  InlineStyle& setBorderRadius(Length radius);

  InlineStyle& Set(Property property, StyleValue value);
  // Sets what CSS declarations say: "width: 80px; color: #fff". Throws `AssetError` when they are malformed.
  InlineStyle& Set(std::string_view declarations);
  // Leaves the property to the style sheets again.
  InlineStyle& Unset(Property property);

  const std::vector<PropertyValue>& values() const { return _values; }

 private:
  const StyleValue* Find(Property property) const;

  template <class T>
  std::optional<T> Get(Property property) const {
    const StyleValue* value = Find(property);
    return value ? std::optional<T>(std::get<T>(*value)) : std::nullopt;
  }

  Element& _owner;
  std::vector<PropertyValue> _values;
};

}  // namespace Poker::UI
