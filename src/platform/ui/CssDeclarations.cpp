/*
 * Turns one declaration, a name and its text, into property values. ParseDeclaration looks up
 * which properties the name stands for; a plain one goes to ParseProperty, while a shorthand is
 * first spread into a word for each property or handled by ParseBorder. ParseProperty learns the
 * type to parse from the value that kInitial holds for the property, and ParseAs picks the parser
 * for that type. Faulty text ends in an error and not in a partial result.
 */
#include "platform/ui/CssDeclarations.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <type_traits>

#include "platform/ui/CssValues.h"
#include "platform/ui/Interpolation.h"

namespace Poker::UI {
namespace {

using Values = std::vector<PropertyValue>;
using Words = std::vector<std::string_view>;
using enum Property;

// Tells the type of each property.
const Style kInitial;

// The keywords of each enumeration, in the order of its enumerators.
Words Keywords(UI::Display) { return {"flex", "none"}; }
Words Keywords(UI::Visibility) { return {"visible", "hidden"}; }
Words Keywords(UI::Overflow) { return {"visible", "hidden"}; }
Words Keywords(UI::PointerEvents) { return {"auto", "none"}; }
Words Keywords(UI::Position) { return {"relative", "absolute"}; }
Words Keywords(UI::FlexDirection) { return {"column", "row", "column-reverse", "row-reverse"}; }
Words Keywords(UI::FlexWrap) { return {"nowrap", "wrap"}; }
Words Keywords(Justify) {
  return {"flex-start", "center", "flex-end", "space-between", "space-around", "space-evenly"};
}
Words Keywords(Align) { return {"auto", "flex-start", "center", "flex-end", "stretch"}; }
Words Keywords(UI::BackgroundSize) { return {"contain", "cover", "stretch"}; }
Words Keywords(UI::FontWeight) { return {"normal", "bold"}; }
Words Keywords(UI::TextAlign) { return {"left", "center", "right"}; }
Words Keywords(UI::VerticalAlign) { return {"top", "middle", "bottom"}; }
Words Keywords(UI::WhiteSpace) { return {"normal", "nowrap"}; }
Words Keywords(UI::TextOverflow) { return {"clip", "ellipsis"}; }
Words Keywords(UI::TextTransform) { return {"none", "uppercase"}; }

template <class T>
T ParseKeyword(std::string_view text) {
  // T{} serves only to choose the overload. The position of the word becomes the enumerator: "row"
  // is at 1 in the list for FlexDirection, so it gives enumerator 1.
  const Words keywords = Keywords(T{});
  const auto found = std::ranges::find(keywords, text);
  if (found != keywords.end()) return static_cast<T>(found - keywords.begin());
  std::string choices;
  for (const std::string_view keyword : keywords) choices.append(choices.empty() ? "" : " | ").append(keyword);
  Expected(choices, text);
}

// The properties that each name stands for: one for a plain property, several for a shorthand.
const std::vector<Property>& PropertiesNamed(std::string_view name) {
  // Order matters within the longer lists: ParseEach gives the first word to the first property,
  // and ParseDeclaration knows a border shorthand by the BorderColor at its end.
  static const std::map<std::string_view, std::vector<Property>> kNames{
      {"inset", {Top, Right, Bottom, Left}},
      {"margin", {MarginTop, MarginRight, MarginBottom, MarginLeft}},
      {"padding", {PaddingTop, PaddingRight, PaddingBottom, PaddingLeft}},
      {"border-width", {BorderTopWidth, BorderRightWidth, BorderBottomWidth, BorderLeftWidth}},
      {"border-radius", {BorderTopLeftRadius, BorderTopRightRadius, BorderBottomRightRadius, BorderBottomLeftRadius}},
      {"border", {BorderTopWidth, BorderRightWidth, BorderBottomWidth, BorderLeftWidth, BorderColor}},
      {"border-top", {BorderTopWidth, BorderColor}},
      {"border-right", {BorderRightWidth, BorderColor}},
      {"border-bottom", {BorderBottomWidth, BorderColor}},
      {"border-left", {BorderLeftWidth, BorderColor}},
      {"gap", {RowGap, ColumnGap}},
      {"flex", {FlexGrow, FlexShrink, FlexBasis}},
      {"background", {BackgroundColor, BackgroundGradient}},
#define POKER_UI_NAME(Name, field, css, ...) {css, {Property::Name}},
      POKER_UI_PROPERTIES(POKER_UI_NAME)
#undef POKER_UI_NAME
  };
  const auto found = kNames.find(name);
  if (found == kNames.end()) throw CssError(fmt::format("unknown property \"{}\"", name));
  return found->second;
}

PropertySet ParsePropertySet(std::string_view name) {
  PropertySet set;
  if (name == "all") {
    // "all" covers the enumerators before Transition, and of those only the ones whose initial
    // value IsContinuous accepts.
    for (int i = 0; i < static_cast<int>(Property::Transition); ++i) {
      if (const auto property = static_cast<Property>(i); IsContinuous(kInitial.Get(property))) set.Add(property);
    }
  } else {
    for (const Property property : PropertiesNamed(name)) set.Add(property);
  }
  return set;
}

// "margin 0.2s ease 0.1s" gives the four margins a duration of 0.2s, the easing "ease" and a delay
// of 0.1s. The first two words have fixed places; a later one is an easing if it starts with a
// letter and a delay otherwise, so those two may come in either order.
Transitions ParseTransitions(std::string_view text) {
  Transitions transitions;
  if (text == "none") return transitions;
  for (const std::string_view entry : SplitCss(text, ',')) {
    const Words words = SplitCss(entry, ' ');
    if (words.size() < 2 || words.size() > 4) Expected("\"property duration [easing] [delay]\"", entry);
    UI::Transition transition{.properties = ParsePropertySet(words[0]), .easing = Parse<TimingFunction>("ease")};
    ParseValue(words[1], transition.duration);
    for (std::size_t i = 2; i < words.size(); ++i) {
      if (std::isalpha(static_cast<unsigned char>(words[i][0]))) {
        ParseValue(words[i], transition.easing);
      } else {
        ParseValue(words[i], transition.delay);
      }
    }
    transitions.push_back(transition);
  }
  return transitions;
}

template <class T>
T ParseAs(std::string_view text) {
  if constexpr (std::is_enum_v<T>) {
    return ParseKeyword<T>(text);
  } else if constexpr (std::is_same_v<T, Transitions>) {
    return ParseTransitions(text);
  } else {
    return Parse<T>(text);
  }
}

PropertyValue ParseProperty(Property property, std::string_view text) {
  // The visit passes the initial value only for its type; the value itself is not used.
  const auto parse = [text]<class T>(const T&) { return StyleValue(ParseAs<T>(text)); };
  return {property, std::visit(parse, kInitial.Get(property))};
}

Values ParseEach(const std::vector<Property>& properties, const Words& words) {
  Values values;
  // Needs at least one word for each property. Further words are not read, so "gap" takes just the
  // first two.
  for (std::size_t i = 0; i < properties.size(); ++i) values.push_back(ParseProperty(properties[i], words[i]));
  return values;
}

// "none" or "width [solid] [colour]".
Values ParseBorder(const std::vector<Property>& properties, std::string_view text) {
  // "2px solid red" leaves "2px" and "red" once "solid" is dropped, and "none" becomes a width of
  // 0.
  Words words = SplitCss(text == "none" ? "0" : text, ' ');
  std::erase(words, "solid");
  if (words.empty() || words.size() > 2) Expected("\"width [solid] colour\"", text);
  Values values;
  for (const Property property : properties) {
    if (property != BorderColor) values.push_back(ParseProperty(property, words[0]));
  }
  // Without a colour BorderColor is left out of the result, so this declaration does not disturb
  // one set elsewhere.
  if (words.size() == 2) values.push_back(ParseProperty(BorderColor, words[1]));
  return values;
}

// Fills in what is missing: "2" becomes "2 1 0%", and "2 3" becomes "2 3 0%".
Words SpreadFlex(std::string_view text) {
  if (text == "none") return {"0", "0", "auto"};
  if (text == "auto") return {"1", "1", "auto"};
  Words words = SplitCss(text, ' ');
  if (words.size() > 3) Expected("\"grow [shrink [basis]]\"", text);
  if (words.size() == 1) words.emplace_back("1");
  if (words.size() == 2) words.emplace_back("0%");
  return words;
}

Words SpreadBackground(std::string_view text) {
  // Each form also resets the other, so a colour clears an earlier gradient and a gradient clears
  // an earlier colour.
  return TryParseColor(text) ? Words{text, "none"} : Words{"transparent", text};
}

float ParseRatio(std::string_view text) {
  if (text == "auto") return 0;
  const Words terms = SplitCss(text, '/');
  // "16/9" gives about 1.78, and a lone "1.5" is divided by 1. A divisor of zero or less is
  // rejected before the division.
  const float divisor = terms.size() == 2 ? Parse<float>(terms[1]) : 1;
  if (terms.empty() || terms.size() > 2 || divisor <= 0) Expected("a ratio", text);
  return Parse<float>(terms[0]) / divisor;
}

}  // namespace

Values ParseDeclaration(std::string_view name, std::string_view value) {
  const std::vector<Property>& properties = PropertiesNamed(name);
  value = Trim(value);
  if (value.empty()) Expected("a value", value);
  // Comes before the general path, which would take a ratio such as "16/9" for a plain value.
  if (name == "aspect-ratio") return {{AspectRatio, ParseRatio(value)}};
  if (name == "line-height" && !TryParseNumber(value)) Expected("a factor", value);
  if (properties.size() == 1) return {ParseProperty(properties[0], value)};
  // Must follow the single-property case, because the list for BorderColor alone also ends with
  // BorderColor and is no shorthand.
  if (properties.back() == BorderColor) return ParseBorder(properties, value);
  if (name == "flex") return ParseEach(properties, SpreadFlex(value));
  if (name == "background") return ParseEach(properties, SpreadBackground(value));
  // What remains is inset, margin, padding, border-width, border-radius and gap.
  return ParseEach(properties, SpreadOverSides(value));
}

}  // namespace Poker::UI
