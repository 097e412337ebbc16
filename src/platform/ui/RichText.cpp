/*
 * Turns tagged text into spans that each have one format, and escapes text that must show as
 * written. `ParseRichText` walks the input once from the front, offers each possible tag to
 * `OpenTags`, and asks it for the current format before it adds a character. `StripRichText` uses
 * the same walk and drops the formats.
 */
#include "platform/ui/RichText.h"

#include <algorithm>

#include "platform/ui/CssValues.h"

namespace Poker::UI {
namespace {

constexpr std::string_view kEscapedLess = "&lt;";
constexpr std::string_view kEscapedAmpersand = "&amp;";
// Counts both brackets. An opening bracket with no closing one within this many bytes is plain
// text, which also keeps the search short.
constexpr std::size_t kLongestTag = 32;
constexpr float kLargestSize = 500;

// The tags that are open at some point of a text.
class OpenTags {
 public:
  // `tag` is what stands between the angle brackets. False when it is not one of ours.
  bool Apply(std::string_view tag) {
    if (tag == "b" || tag == "/b") return Count(_bold, tag);
    if (tag == "u" || tag == "/u") return Count(_underline, tag);
    if (tag == "/size") return Close(_sizes);
    if (tag == "/color") return Close(_colors);
    if (tag.starts_with("size=")) {
      const auto size = TryParseNumber(ValueOf(tag));
      // An empty optional compares below any number, so a size that does not parse fails here and
      // the tag stays text.
      return size > 0 && size <= kLargestSize && Open(_sizes, size);
    }
    return tag.starts_with("color=") && Open(_colors, TryParseColor(ValueOf(tag)));
  }

  TextFormat format() const { return {_bold > 0, _underline > 0, Innermost(_sizes), Innermost(_colors)}; }

 private:
  static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

  static bool Count(int& depth, std::string_view tag) {
    // A stray closing tag is swallowed and leaves the depth at 0, so it cannot cancel an opening
    // tag that comes later.
    depth = std::max(0, depth + (tag.starts_with('/') ? -1 : 1));
    return true;
  }
  template <class T>
  static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }
  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }
  template <class T>
  static std::optional<T> Innermost(const std::vector<T>& stack) {
    // The innermost value wins: after size 20 and then size 30, one closing tag brings back 20.
    return stack.empty() ? std::nullopt : std::optional(stack.back());
  }

  // Each kind of tag is tracked apart, so they may overlap: after b, u, /b the text is still
  // underlined.
  int _bold = 0;
  int _underline = 0;
  std::vector<float> _sizes;
  std::vector<Color> _colors;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view richText) {
  std::vector<TextSpan> spans;
  OpenTags tags;
  while (!richText.empty()) {
    const std::size_t tagEnd = richText.front() == '<' ? richText.substr(0, kLongestTag).find('>') : std::string::npos;
    if (tagEnd != std::string::npos && tags.Apply(richText.substr(1, tagEnd - 1))) {
      richText.remove_prefix(tagEnd + 1);
      continue;
    }
    // A span starts only when a character follows under a new format, so an empty pair of tags
    // neither adds a span nor splits one.
    if (spans.empty() || spans.back().format != tags.format()) spans.push_back({{}, tags.format()});
    if (richText.starts_with(kEscapedLess)) {
      spans.back().text += '<';
      richText.remove_prefix(kEscapedLess.size());
    } else {
      spans.back().text += richText.front();
      // The character just added is already the ampersand, so the whole escape is skipped and not
      // read a second time. Otherwise one byte is taken.
      richText.remove_prefix(richText.starts_with(kEscapedAmpersand) ? kEscapedAmpersand.size() : 1);
    }
  }
  return spans;
}

std::string EscapeRichText(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // The ampersand is escaped too, or an escape that was typed by hand would turn into the
    // character it names.
    if (c == '<' || c == '&') {
      escaped += c == '<' ? kEscapedLess : kEscapedAmpersand;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string StripRichText(std::string_view richText) {
  std::string text;
  for (const TextSpan& span : ParseRichText(richText)) text += span.text;
  return text;
}

}  // namespace Poker::UI
