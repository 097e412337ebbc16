// The tags that a label's text may hold: <b>, <u>, <size=32> and <color=#f2eb20>, each with its closing tag.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Color.h"

namespace Poker::UI {

// What the tags around a piece of text change about the label's own style.
struct TextFormat {
  bool bold = false;
  bool underline = false;
  std::optional<float> size{};
  std::optional<Color> color{};

  bool operator==(const TextFormat&) const = default;
};

struct TextSpan {
  std::string text{};
  TextFormat format{};
};

// Splits at the tags. "&lt;" stands for "<" and "&amp;" for "&"; anything that is not a known tag stays text.
std::vector<TextSpan> ParseRichText(std::string_view richText);

// Makes `text` show literally. Everything that a player wrote goes through here before it joins a rich text.
std::string EscapeRichText(std::string_view text);

// The characters that a rich text shows.
std::string StripRichText(std::string_view richText);

}  // namespace Poker::UI
