/*
 * Cuts, checks and rewrites text, and prepares numbers for display. The functions keep no state
 * between calls except their compiled patterns, which are built on first use. Text is taken as
 * UTF-8, so Truncate and AddSpacesForCamelCase step by characters, while the plain replacements
 * can work on bytes because spaces and line feeds are single bytes.
 */
#include "foundation/TextHelpers.h"

#include <re2/re2.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/runtime/Application.h"
#include "platform/runtime/Utf8.h"

namespace Poker::ExtensionUtils {
namespace {

// The URI grammar of RFC 3986, with the inside of an IP literal checked only for its characters.
std::string UriPattern() {
  // Matches one allowed character or one percent escape such as %20. The extra characters land
  // inside the brackets, so they must be valid there.
  const auto oneOf = [](const std::string& extra) {
    return R"((?:[\w\-.~!$&'()*+,;=)" + extra + "]|%[[:xdigit:]]{2})";
  };
  const std::string host = R"((?:\[[[:xdigit:]:.]+\]|)" + oneOf("") + "*)";
  const std::string authority = "(?:" + oneOf(":") + "*@)?" + host + R"((?::\d*)?)";
  const std::string segments = "(?:/" + oneOf(":@") + "*)*";
  // Two slashes must open an authority. Without them the path may start with one slash or none, as
  // in mailto:a@b.
  const std::string path = "(?://" + authority + segments + "|/?(?:" + oneOf(":@") + "+" + segments + ")?)";
  const std::string tail = oneOf(":@/?") + "*";
  // The scheme and its colon are required, so example.com/a is refused.
  return R"([[:alpha:]][[:alnum:]+\-.]*:)" + path + R"((?:\?)" + tail + ")?(?:#" + tail + ")?";
}

const char* OrdinalSuffix(int number) {
  // The teens come first: 111 leaves 11 and gets "th", although its last digit alone would give
  // "st".
  const int lastTwoDigits = number % 100;
  if (lastTwoDigits >= 11 && lastTwoDigits <= 13) return "th";
  switch (number % 10) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

}  // namespace

std::string Truncate(std::string_view value, int maxLength) {
  if (value.empty()) return {};
  if (maxLength < 0) throw std::out_of_range("A text cannot be cut to a negative length");
  return std::string(Utf8::Prefix(value, static_cast<std::size_t>(maxLength)));
}

bool IsValidURL(std::string_view url) {
  static const RE2 kUri(UriPattern());
  return RE2::FullMatch(url, kUri);
}

std::string AddSpacesForCamelCase(std::string_view text) {
  static const RE2 kUpperCase(R"(\p{Lu})");
  std::string spaced;
  for (std::size_t next = 0; next < text.size();) {
    const std::size_t start = next;
    // Moves next past one whole character, so an accented capital is tested in one piece.
    Utf8::Decode(text, next);
    const std::string_view character = text.substr(start, next - start);
    // No space goes before the first character or after an existing space. Each capital counts
    // alone, so "HTMLPage" gives "H T M L Page".
    if (start > 0 && text[start - 1] != ' ' && RE2::FullMatch(character, kUpperCase)) spaced += ' ';
    spaced += character;
  }
  return spaced;
}

std::string Ordinal(int number) { return std::to_string(number) + OrdinalSuffix(number); }

std::string AddLineBreakAfterWords(std::string_view text, int count) {
  std::string broken(text);
  int spaces = 0;
  for (char& character : broken) {
    // The count passes the target only once, so at most one space changes. With a count of 2, "a b
    // c d" breaks after b; zero or less changes nothing.
    if (character == ' ' && ++spaces == count) character = '\n';
  }
  return broken;
}

std::string RemoveNewLine(std::string_view str) {
  std::string line(str);
  std::ranges::replace(line, '\n', ' ');
  return line;
}

std::string RemoveWhitespace(std::string_view input) {
  static const RE2 kWhiteSpace(R"([\p{Z}\t-\r\x{85}])");
  std::string text(input);
  RE2::GlobalReplace(&text, kWhiteSpace, "");
  return text;
}

std::string ConvertStringArrayToString(const std::vector<std::string>& array) {
  std::string joined;
  for (const std::string& element : array) joined += element + ' ';
  return joined;
}

void CopyStringToClipboard(const std::string& str) { Application::SetClipboardText(str); }

float TruncateDecimal(float value, int places) {
  const double scale = std::pow(10.0, places);
  // With two places, 1.239 becomes 123.9, then 123, then 1.23; -1.239 gives -1.23.
  return static_cast<float>(std::trunc(static_cast<double>(value) * scale) / scale);
}

}  // namespace Poker::ExtensionUtils
