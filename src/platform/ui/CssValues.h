// Reads the values that CSS declarations are made of: numbers, lengths, colours, gradients and so on.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/ui/Style.h"

namespace Poker::UI {

// A malformed declaration. Whoever knows where it was written turns it into an `AssetError`.
class CssError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string_view Trim(std::string_view text);

// Splits at each `separator` outside parentheses and quotes, and drops empty pieces. A space stands for any white
// space.
std::vector<std::string_view> SplitCss(std::string_view text, char separator);

std::optional<float> TryParseNumber(std::string_view text);
std::optional<Color> TryParseColor(std::string_view text);

// Each of these throws `CssError` when `text` is not a value of its type.
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, Length& value);
void ParseValue(std::string_view text, Offset& value);
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Edges& value);
void ParseValue(std::string_view text, Color& value);
void ParseValue(std::string_view text, Gradient& value);
void ParseValue(std::string_view text, std::string& imageName);
void ParseValue(std::string_view text, Shadows& value);
void ParseValue(std::string_view text, TimingFunction& value);
void ParseValue(std::string_view text, Seconds& value);

template <class T>
T Parse(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}

// Spreads one to four words over top, right, bottom and left.
std::vector<std::string_view> SpreadOverSides(std::string_view text);

[[noreturn]] void Expected(std::string_view what, std::string_view found);

}  // namespace Poker::UI
