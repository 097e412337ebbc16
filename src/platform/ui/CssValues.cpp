/*
 * Turns the text of CSS values into typed values: each ParseValue overload checks the syntax of
 * one type, and the larger ones build on the smaller through Parse. SplitCss cuts text into
 * trimmed pieces, TryParseNumber and TryParseColor answer with an empty optional so that a caller
 * can try another reading, and Expected ends a parse by throwing. A gradient takes the longest
 * path: its arguments are split at commas, an optional shape is taken off the front, and the rest
 * go to ParseStops. The pieces are views into the caller's text, which must outlive them.
 */
#include "platform/ui/CssValues.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Poker::UI {
namespace {

using Words = std::vector<std::string_view>;

constexpr std::string_view kWhiteSpace = " \t\r\n";

// The whole text must be a number and the unit: "12px" with "px" gives 12, but "px" alone leaves
// no number and gives nothing. An empty unit fits any text, so it reads a bare number.
std::optional<float> NumberWithUnit(std::string_view text, std::string_view unit) {
  if (!text.ends_with(unit)) return std::nullopt;
  return TryParseNumber(text.substr(0, text.size() - unit.size()));
}

// What stands between the parentheses of `name(...)`.
std::optional<std::string_view> CallOf(std::string_view name, std::string_view text) {
  // The parenthesis must follow the name directly, so "rgba(...)" does not pass for a call of
  // "rgb".
  if (!text.starts_with(name) || !text.substr(name.size()).starts_with('(') || !text.ends_with(')')) {
    return std::nullopt;
  }
  return Trim(text.substr(name.size() + 1, text.size() - name.size() - 2));
}

// "50%" gives 0.5. Zero is the only number taken without a percent sign; "0.5" throws.
float ParseFraction(std::string_view text) {
  if (const auto percent = NumberWithUnit(text, "%")) return *percent / 100;
  if (text == "0") return 0;
  Expected("a percentage", text);
}

std::optional<Color> HexColor(std::string_view digits) {
  std::string full;
  // Short forms double each digit: "fc0" becomes "ffcc00" and then gets an opaque "ff", and "fc08"
  // becomes "ffcc0088". Other lengths miss the eight digits checked below.
  for (const char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
  if (full.size() == 6) full += "ff";
  std::uint32_t rgba = 0;
  const char* end = full.data() + full.size();
  // The parse stops at the first character that is not a hex digit, so it must be seen to reach
  // the end.
  if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return Color::Rgb(rgba >> 8, static_cast<float>(rgba & 0xffU) / 255);
}

std::optional<Color> RgbColor(std::string_view arguments) {
  const Words words = SplitCss(arguments, ',');
  if (words.size() != 3 && words.size() != 4) return std::nullopt;
  // Alpha starts at 1, so three arguments give an opaque colour.
  std::array<float, 4> channels{0, 0, 0, 1};
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto number = TryParseNumber(words[i]);
    if (!number) return std::nullopt;
    // Colour channels run from 0 to 255 and alpha from 0 to 1. Values out of range are clamped,
    // not refused: a red of 300 becomes 1.
    channels[i] = std::clamp(i < 3 ? *number / 255 : *number, 0.0F, 1.0F);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

float ParseDirection(std::string_view text) {
  // Clockwise from upward in steps of 45 degrees, so an entry's index gives its angle: "to right"
  // is entry 2, hence 90. Reordering the entries would change the angles.
  constexpr std::array<std::string_view, 8> kCompass{"to top",    "to top right",   "to right", "to bottom right",
                                                     "to bottom", "to bottom left", "to left",  "to top left"};
  const auto* found = std::ranges::find(kCompass, text);
  return found == kCompass.end() ? Parse<float>(text) : 45.0F * static_cast<float>(found - kCompass.begin());
}

// "[circle | ellipse] [radius [radius]] [at x y]".
void ParseRadialShape(std::string_view text, Gradient& gradient) {
  if (const std::size_t at = text.find("at "); at != std::string_view::npos) {
    // The centre is kept in fractions of the box, so it is resolved against a box of 1 by 1.
    gradient.center = Parse<Offset>(text.substr(at + 3)).Resolve({1, 1});
    // Without this cut the words of the position would be counted as radii.
    text = text.substr(0, at);
  }
  Words radii = SplitCss(text, ' ');
  std::erase_if(radii, [](std::string_view word) { return word == "circle" || word == "ellipse"; });
  if (radii.size() > 2) Expected("one or two radii", text);
  // With no radii given, the ellipse runs through the farthest corner, which takes the distances
  // to the farthest sides times the square root of 2. For a centred gradient that is 0.5 * 1.414,
  // about 0.707, each way.
  const Vec2 farthestSides{std::max(gradient.center.x, 1 - gradient.center.x),
                           std::max(gradient.center.y, 1 - gradient.center.y)};
  gradient.radius = radii.empty() ? farthestSides * std::numbers::sqrt2_v<float>
                                  : Vec2{ParseFraction(radii.front()), ParseFraction(radii.back())};
}

void ParseStops(const Words& stops, Gradient& gradient) {
  // The upper limit also keeps the indices below within the fixed array of stops.
  if (stops.size() < 2 || stops.size() > Gradient::kMaxStops) {
    throw CssError(fmt::format("a gradient takes 2 to {} stops", Gradient::kMaxStops));
  }
  gradient.stopCount = stops.size();
  std::size_t placed = 0;  // The last stop whose position is known; those after it are spaced evenly.
  for (std::size_t i = 0; i < stops.size(); ++i) {
    const Words words = SplitCss(stops[i], ' ');
    if (words.size() > 2) Expected("a colour and a percentage", stops[i]);
    gradient.stops[i].color = Parse<Color>(words[0]);
    // A stop without a position waits until a later one is placed. The last stop never waits, so
    // none is left over.
    if (words.size() == 1 && i + 1 < stops.size()) continue;
    const float from = gradient.stops[placed].position;
    // Positions must ascend, so one that falls behind is raised to its predecessor's: 60% followed
    // by 40% gives 0.6 twice. A last stop without a position goes to 1.
    const float to = std::max(from, words.size() == 2 ? ParseFraction(words[1]) : 1);
    for (std::size_t between = placed + 1; between < i; ++between) {
      // For "white, black, white 60%" the last stop has i = 2 and placed = 0, so black gets a
      // share of 1/2 and lands at 0.3.
      const float share = static_cast<float>(between - placed) / static_cast<float>(i - placed);
      gradient.stops[between].position = std::lerp(from, to, share);
    }
    gradient.stops[i].position = to;
    placed = i;
  }
}

Shadow ParseShadow(std::string_view text) {
  Shadow shadow{.color = Color::Black()};
  std::vector<float> lengths;
  for (const std::string_view word : SplitCss(text, ' ')) {
    // The colour may stand before, between or after the lengths; black serves if there is none.
    if (const auto color = TryParseColor(word)) {
      shadow.color = *color;
    } else {
      lengths.push_back(Parse<float>(word));
    }
  }
  if (lengths.size() < 2 || lengths.size() > 4) Expected("\"x y [blur [spread]] colour\"", text);
  // Blur and spread become 0 when left out: "0 2px" gives 0, 2, 0, 0.
  lengths.resize(4);
  shadow.offset = {lengths[0], lengths[1]};
  shadow.blur = lengths[2];
  shadow.spread = lengths[3];
  return shadow;
}

}  // namespace

void Expected(std::string_view what, std::string_view found) {
  throw CssError(fmt::format("expected {}, found \"{}\"", what, found));
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  // Blank text has no first character to cut from, and substr would throw on npos.
  if (first == std::string_view::npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

Words SplitCss(std::string_view text, char separator) {
  Words pieces;
  std::size_t start = 0;
  const auto cut = [&](std::size_t end) {
    // Empty pieces are dropped here, yet `start` still moves on, so a run of spaces counts as one
    // separator.
    if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
    start = end + 1;
  };
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    // Inside quotes, parentheses are not counted and separators do not cut.
    if (quoted) continue;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    const bool separates = separator == ' ' ? kWhiteSpace.find(c) != std::string_view::npos : c == separator;
    if (separates && depth == 0) cut(i);
  }
  // The last piece has no separator after it to trigger the cut.
  cut(text.size());
  return pieces;
}

Words SpreadOverSides(std::string_view text) {
  Words sides = SplitCss(text, ' ');
  if (sides.empty() || sides.size() > 4) Expected("one to four values", text);
  // Each step adds one word and leads into the next, so their order matters: "a" grows to a a a a,
  // "a b" to a b a b, and "a b c" to a b c b.
  if (sides.size() == 1) sides.push_back(sides[0]);
  if (sides.size() == 2) sides.push_back(sides[0]);
  if (sides.size() == 3) sides.push_back(sides[1]);
  return sides;
}

std::optional<float> TryParseNumber(std::string_view text) {
  float number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars is content with a leading number and also reads "inf" and "nan", so the text must
  // be used up and the result finite. Empty text is an error.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<Color> TryParseColor(std::string_view text) {
  if (text.starts_with('#')) return HexColor(text.substr(1));
  // Both names share one reader, so either takes three or four arguments.
  if (const auto arguments = CallOf("rgb", text)) return RgbColor(*arguments);
  if (const auto arguments = CallOf("rgba", text)) return RgbColor(*arguments);
  if (text == "white") return Color::White();
  if (text == "black") return Color::Black();
  if (text == "transparent") return Color::Clear();
  return std::nullopt;
}

void ParseValue(std::string_view text, float& value) {
  // The unit is checked but not kept: "12", "12px" and "12deg" all give 12.
  for (const std::string_view unit : {"", "px", "deg"}) {
    if (const auto number = NumberWithUnit(text, unit)) {
      value = *number;
      return;
    }
  }
  Expected("a number", text);
}

void ParseValue(std::string_view text, Length& value) {
  if (text == "auto" || text == "none") {
    value = kAuto;
  } else if (const auto percent = NumberWithUnit(text, "%")) {
    value = Percent(*percent);
  } else {
    value = Px(Parse<float>(text));
  }
}

void ParseValue(std::string_view text, Offset& value) {
  Words words = SplitCss(text, ' ');
  if (words.empty() || words.size() > 2) Expected("one or two lengths", text);
  const auto vertical = [](std::string_view word) { return word == "top" || word == "bottom"; };
  const auto horizontal = [](std::string_view word) { return word == "left" || word == "right"; };
  if (words.size() == 1) {
    // A lone side or "center" is paired with "center", a lone length with 0: "10px" means 10px
    // across and 0 down.
    const bool named = vertical(words[0]) || horizontal(words[0]) || words[0] == "center";
    words.emplace_back(named ? "center" : "0");
  }
  // The horizontal word must come first: "top", by now "top center", turns into "center top".
  if (vertical(words[0]) || horizontal(words[1])) std::swap(words[0], words[1]);
  const auto length = [](std::string_view word) {
    if (word == "left" || word == "top") return Percent(0);
    if (word == "right" || word == "bottom") return Percent(100);
    return word == "center" ? Percent(50) : Parse<Length>(word);
  };
  value = {length(words[0]), length(words[1])};
}

void ParseValue(std::string_view text, Vec2& value) {
  const Words words = SplitCss(text, ' ');
  if (words.empty() || words.size() > 2) Expected("one or two numbers", text);
  // A single number serves for both axes, as front and back are then the same word.
  value = {Parse<float>(words.front()), Parse<float>(words.back())};
}

void ParseValue(std::string_view text, Edges& value) {
  const Words sides = SpreadOverSides(text);
  // The words run top, right, bottom, left, but Edges starts at the left: "1 2 3 4" gives {4, 1,
  // 2, 3}.
  value = {Parse<float>(sides[3]), Parse<float>(sides[0]), Parse<float>(sides[1]), Parse<float>(sides[2])};
}

void ParseValue(std::string_view text, Color& value) {
  const auto color = TryParseColor(text);
  if (!color) Expected("a colour", text);
  value = *color;
}

void ParseValue(std::string_view text, Gradient& value) {
  // ParseStops counts on this reset: a first stop without a position keeps the 0 set here.
  value = {};
  if (text == "none") return;
  const auto linear = CallOf("linear-gradient", text);
  const auto arguments = linear ? linear : CallOf("radial-gradient", text);
  // CallOf looks only at the two ends of the text, so two gradients with a space between them
  // would pass for one without the second check.
  if (!arguments || SplitCss(text, ' ').size() > 1) Expected("one gradient", text);
  Words stops = SplitCss(*arguments, ',');
  std::string_view shape;
  // The first argument is a shape or direction, such as "to right", unless its first word is a
  // colour. Pieces are never empty, so there is a first word.
  if (!stops.empty() && !TryParseColor(SplitCss(stops[0], ' ')[0])) {
    shape = stops[0];
    stops.erase(stops.begin());
  }
  value.kind = linear ? Gradient::Kind::Linear : Gradient::Kind::Radial;
  // Needed even for an empty shape, since the default radius is worked out there. A linear
  // gradient without a direction keeps its default angle.
  if (!linear) ParseRadialShape(shape, value);
  if (linear && !shape.empty()) value.angle = ParseDirection(shape);
  ParseStops(stops, value);
}

void ParseValue(std::string_view text, std::string& imageName) {
  imageName.clear();
  if (text == "none") return;
  auto name = CallOf("url", text);
  if (!name || name->empty()) Expected("url(\"Images/...\") or none", text);
  const bool quoted = name->size() >= 2 && (name->front() == '"' || name->front() == '\'');
  imageName = quoted ? name->substr(1, name->size() - 2) : *name;
}

void ParseValue(std::string_view text, Shadows& value) {
  value.clear();
  if (text == "none") return;
  // Commas inside rgb() do not separate shadows, because SplitCss skips those in parentheses.
  for (const std::string_view shadow : SplitCss(text, ',')) value.push_back(ParseShadow(shadow));
}

void ParseValue(std::string_view text, TimingFunction& value) {
  constexpr std::array<std::pair<std::string_view, TimingFunction>, 6> kNamed{{
      {"linear", {}},
      {"ease", {{0.25F, 0.1F}, {0.25F, 1}}},
      {"ease-in", {{0.42F, 0}, {1, 1}}},
      {"ease-out", {{0, 0}, {0.58F, 1}}},
      {"ease-in-out", {{0.42F, 0}, {0.58F, 1}}},
      {"ease-out-back", {{0.34F, 1.56F}, {0.64F, 1}}},
  }};
  for (const auto& [name, function] : kNamed) {
    if (name != text) continue;
    value = function;
    return;
  }
  // Text that is no cubic-bezier call yields no numbers, so it fails the same check as a call with
  // the wrong count.
  const Words numbers = SplitCss(CallOf("cubic-bezier", text).value_or(""), ',');
  if (numbers.size() != 4) Expected("an easing", text);
  value = {{Parse<float>(numbers[0]), Parse<float>(numbers[1])}, {Parse<float>(numbers[2]), Parse<float>(numbers[3])}};
}

void ParseValue(std::string_view text, Seconds& value) {
  // Whole microseconds, so that the float's error in "0.1s" does not push a transition's end into the next frame.
  const auto milliseconds = NumberWithUnit(text, "ms");
  // Only "0" may go without a unit. "250ms" ends in "s" too, but "250m" is no number, so it is not
  // read as seconds.
  const auto seconds = text == "0" ? 0.0F : NumberWithUnit(text, "s");
  if (!milliseconds && !seconds) Expected("a time", text);
  value = std::chrono::microseconds(std::llround(milliseconds ? *milliseconds * 1e3 : *seconds * 1e6));
}

}  // namespace Poker::UI
