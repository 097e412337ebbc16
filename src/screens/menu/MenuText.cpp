/*
 * Filters typed text with RE2 patterns and writes whole numbers with digit groups. The filters
 * share Replace, which edits its own copy of the text, and their result may be empty. The patterns
 * and the locale are function statics, built once at first use.
 */
#include "screens/menu/MenuText.h"

#include <re2/re2.h>

#include <locale>
#include <sstream>
#include <stdexcept>

#include "platform/runtime/Utf8.h"

namespace Poker::MenuText {
namespace {

std::string Replace(std::string_view text, const RE2& pattern, const char* replacement) {
  // RE2 reads text as UTF-8 by default, so malformed bytes are dealt with before it matches.
  std::string result = Utf8::Sanitize(text);
  RE2::GlobalReplace(&result, pattern, replacement);
  return result;
}

struct CommaGroups : std::numpunct<wchar_t> {
  wchar_t do_thousands_sep() const override { return L','; }
  // A character of value 3 means groups of three, repeated to the left: 1234567 becomes 1,234,567.
  std::string do_grouping() const override { return "\3"; }
};

std::locale GroupingLocale() {
  try {
    std::locale device("");
    // A locale that does not group digits falls through to the commas below.
    if (!std::use_facet<std::numpunct<wchar_t>>(device).grouping().empty()) return device;
  } catch (const std::runtime_error&) {
    // The environment names a language that is not installed.
  }
  return {std::locale::classic(), new CommaGroups};  // A locale owns its facets.
}

}  // namespace

std::string Trim(std::string_view text) {
  static const RE2 kOuterSpace(R"(^[\s\pZ]+|[\s\pZ]+$)");
  return Replace(text, kOuterSpace, "");
}

std::string CleanRoomCode(std::string_view typed) {
  static const RE2 kSpace(R"([\s\pZ]+)");
  static const RE2 kForeign("[^0-9A-Za-z ]+");
  // White space has to be collapsed first: a tab between AB and C becomes a blank, which the
  // second pattern keeps, giving "AB C". In the other order the tab would be dropped as foreign.
  return Replace(Replace(typed, kSpace, " "), kForeign, "");
}

std::string CleanPlayerName(std::string_view typed) {
  static const RE2 kForeign("[^0-9A-Za-z]+");
  // Cut after filtering, so removed characters do not use up the limit: "Jo-hn_Smith" gives
  // "JohnSmit". Only ASCII is left by then, so the cut cannot split a character.
  return Replace(typed, kForeign, "").substr(0, kMaxNameLength);
}

std::string GroupDigits(int number) {
  static const std::locale kLocale = GroupingLocale();
  // Wide, because some languages separate groups with a character outside ASCII.
  std::wostringstream stream;
  stream.imbue(kLocale);
  stream << number;

  std::string text;
  for (const wchar_t character : stream.view()) Utf8::Append(text, static_cast<char32_t>(character));
  return text;
}

}  // namespace Poker::MenuText
