/*
 * Parses a selector from left to right into compounds while adding up its specificity, then
 * matches from the last compound back to the first. `ParseCompound` reads what one element must
 * be, and `MatchesUpTo` climbs the parents to find elements for the compounds further left.
 */
#include "platform/ui/Selector.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/CssValues.h"
#include "platform/ui/ElementState.h"

namespace Poker::UI {
namespace {

// The weights sit in separate bits: "#menu .tile Label" comes to 65536 + 256 + 1 = 65793, so one
// name outweighs up to 255 classes.
constexpr std::uint32_t kNameWeight = 1U << 16;
constexpr std::uint32_t kClassWeight = 1U << 8;

std::string TakeIdentifier(std::string_view& text) {
  // Taken as unsigned because `std::isalnum` is undefined for negative values, which bytes outside
  // ASCII may be.
  const auto* end =
      std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
  std::string identifier(text.begin(), end);
  text.remove_prefix(identifier.size());
  return identifier;
}

Compound ParseCompound(std::string_view text, std::uint32_t& specificity) {
  Compound compound;
  std::string_view rest = text;
  if (rest.starts_with('*')) {
    rest.remove_prefix(1);
  } else {
    compound.type = TakeIdentifier(rest);
    // Only a written type adds weight; "*" adds none.
    if (!compound.type.empty()) ++specificity;
  }
  while (!rest.empty()) {
    const char mark = rest.front();
    rest.remove_prefix(1);
    const std::string word = TakeIdentifier(rest);
    if (word.empty()) Expected("a selector", text);
    // A state such as ":active" weighs as much as a class.
    specificity += mark == '#' ? kNameWeight : kClassWeight;
    if (mark == '#') {
      compound.name = word;
    } else if (mark == '.') {
      compound.classes.push_back(word);
    } else if (mark == ':' && word == "active") {
      compound.active = true;
    } else if (mark == ':' && word == "disabled") {
      compound.disabled = true;
    } else if (mark == ':' && word == "focus") {
      compound.focused = true;
    } else {
      Expected("a type, #name, .class, :active, :disabled or :focus", text);
    }
  }
  return compound;
}

}  // namespace

bool Compound::MatchesIgnoringState(const Element& element) const {
  const ElementState& state = element.state();
  if (!name.empty() && name != state.name) return false;
  // An element can have several type names, and one match is enough. "Element" matches them all.
  if (!type.empty() && type != "Element" && std::ranges::count(state.typeNames, type) == 0) return false;
  return std::ranges::all_of(classes, [&](const std::string& className) { return element.HasClass(className); });
}

bool Compound::Matches(const Element& element) const {
  if ((active && !element.state().pressed) || (focused && !element.state().focused)) return false;
  // An element also counts as disabled when an ancestor is.
  return MatchesIgnoringState(element) && !(disabled && element.enabledInHierarchy());
}

Selector::Selector(std::string_view text) {
  const auto generations = SplitCss(text, '>');
  if (std::ssize(generations) != std::ranges::count(text, '>') + 1) Expected("a selector", text);
  for (const std::string_view generation : generations) {
    const std::size_t first = _compounds.size();
    for (const std::string_view word : SplitCss(generation, ' '))
      _compounds.push_back(ParseCompound(word, _specificity));
    // Only the first compound after a ">" is bound to its parent. In "#menu .tile > Label" that is
    // `Label`, while `.tile` may be at any depth below `#menu`.
    _compounds[first].directChild = first > 0;
  }
}

bool Selector::MatchesUpTo(std::size_t last, const Element& element) const {
  if (!_compounds[last].Matches(element)) return false;
  if (last == 0) return true;
  for (const Element* ancestor = element.parent(); ancestor; ancestor = ancestor->parent()) {
    // When an ancestor fits but the compounds left of it fail, the climb goes on: a higher
    // ancestor may fit them all. A direct child gets one try, its parent.
    if (MatchesUpTo(last - 1, *ancestor)) return true;
    if (_compounds[last].directChild) break;
  }
  return false;
}

}  // namespace Poker::UI
