/*
 * Reads and writes one field of a `Style` picked by its `Property`, through switches that the
 * property list generates.
 */
#include "platform/ui/Style.h"

namespace Poker::UI {

static_assert(static_cast<std::size_t>(Property::Transition) < PropertySet::kCapacity);

StyleValue Style::Get(Property property) const {
  switch (property) {
#define POKER_UI_GET(Name, field, ...) \
  case Property::Name:                 \
    return field;
    POKER_UI_PROPERTIES(POKER_UI_GET)
#undef POKER_UI_GET
  }
  return {};
}

// When `value` holds another type, `std::get` throws `std::bad_variant_access` and the field keeps
// its old value.
void Style::Set(Property property, const StyleValue& value) {
  switch (property) {
#define POKER_UI_SET(Name, field, css, Type, ...) \
  case Property::Name:                            \
    field = std::get<Type>(value);                \
    break;
    POKER_UI_PROPERTIES(POKER_UI_SET)
#undef POKER_UI_SET
  }
}

}  // namespace Poker::UI
