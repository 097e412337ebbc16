/*
 * Clean runs on outgoing text and Line on text about to be displayed; both build new strings and
 * keep no state between calls.
 */
#include "screens/table/ChatText.h"

#include <fmt/core.h>

#include "foundation/BadWordFilter.h"
#include "platform/ui/RichText.h"

namespace Poker::ChatText {
namespace {

constexpr std::size_t kMaxLength = 100;
constexpr std::string_view kEllipsis = "...";
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr unsigned char kLastAscii = 0x7F;

}  // namespace

std::string Clean(std::string_view typed) {
  std::string text(typed);
  // For blank input npos + 1 wraps to 0, so the whole text is erased.
  text.erase(text.find_last_not_of(kWhiteSpace) + 1);
  text.erase(0, text.find_first_not_of(kWhiteSpace));
  std::erase_if(text, [](unsigned char byte) { return byte > kLastAscii; });
  if (text.find_first_not_of(kWhiteSpace) == std::string::npos) return {};

  if (auto [offensive, starred] = BadWordFilter::EvaluateText(text); offensive) text = std::move(starred);
  // Cutting comes after starring, so the filter sees the whole text. A 120-character text keeps 97
  // characters and gains three dots, which makes 100.
  if (text.size() > kMaxLength) text.replace(kMaxLength - kEllipsis.size(), std::string::npos, kEllipsis);
  return text;
}

std::string Line(std::string_view name, std::string_view message) {
  return fmt::format("<b><size=32><color=#f2eb20>{}:</color></size></b> {}\n", UI::EscapeRichText(name),
                     UI::EscapeRichText(message));
}

}  // namespace Poker::ChatText
