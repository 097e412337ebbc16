/*
 * Checks text against a list of words and stars out what matches. Each list entry is turned into
 * an RE2 pattern, which the check only searches for and the cleaning replaces match by match. The
 * static functions work through one shared filter, while a ProfanityFilter can also be built with
 * a list of its own.
 */
#include "foundation/BadWordFilter.h"

#include <re2/re2.h>

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/Utf8.h"

namespace Poker {
namespace {

// Lazy, so a * takes as few characters as it can. By RE2's default the dot does not match a line
// break, so a run stays within its line.
constexpr std::string_view kAnyRun = ".*?";

void RequireText(std::string_view text) {
  if (text.empty()) throw std::invalid_argument("Text is required");
}

RE2 Compile(std::string_view word) { return {"(?i)" + BadWordFilter::ProfanityFilter::ToRegexPattern(word)}; }

std::string StarMatches(std::string_view text, const RE2& pattern) {
  std::string cleaned;
  std::size_t copied = 0;
  re2::StringPiece match;
  // Match gets the whole text and an offset, not a shortened text, so that \b still sees the
  // character before `from`. For the pattern of "bum", the text "a bum bum" matches at 2 and at 6
  // and comes out as "a *** ***".
  for (std::size_t from = 0;
       from < text.size() && pattern.Match(text, from, text.size(), RE2::UNANCHORED, &match, 1);) {
    const auto start = static_cast<std::size_t>(match.data() - text.data());
    cleaned += text.substr(copied, start - copied);
    cleaned += BadWordFilter::ProfanityFilter::StarCensoredMatch(text.substr(start, match.size()));
    copied = start + match.size();
    from = std::max(copied, start + 1);  // A word of wildcards alone can match nothing at all.
  }
  return cleaned.append(text.substr(copied));
}

const BadWordFilter::ProfanityFilter& SharedFilter() {
  // The temporary is built for its constructor's effect, which fills the static pointer. Building
  // another BadWordFilter later destroys the filter this reference names, so callers use it at
  // once and don't store it.
  if (!BadWordFilter::profanityFilter) BadWordFilter();
  return *BadWordFilter::profanityFilter;
}

}  // namespace

std::unique_ptr<BadWordFilter::ProfanityFilter> BadWordFilter::profanityFilter;

BadWordFilter::BadWordFilter() { profanityFilter = std::make_unique<ProfanityFilter>(GetBlackList()); }

std::pair<bool, std::string> BadWordFilter::EvaluateText(std::string_view text) {
  return {ContainsBadWord(text), SharedFilter().CleanTextProfanity(text)};
}

bool BadWordFilter::ContainsBadWord(std::string_view text) {
  return SharedFilter().ValidateTextContainsProfanity(text);
}

std::vector<std::string> BadWordFilter::GetBlackList() {
  // clang-format off
  return {
      "anal", "anus", "arse", "ass", "dumbass", "dumb ass", "ballsack", "balls", "bastard", "bitch", "biatch", "bloody",
      "blowjob", "blow job", "bollock", "bollok", "boner", "boob", "bugger", "bum", "butt", "buttplug", "clitoris",
      "cock", "coon", "crap", "cunt", "damn", "dick", "dildo", "dyke", "fag", "feck", "fellate", "fellatio", "felching",
      "fuck", "f u c k", "fudgepacker", "fudge packer", "flange", "Goddamn", "God damn", "hell", "homo", "jerk", "jizz",
      "knobend", "knob end", "labia", "lmao", "lmfao", "muff", "nigger", "nigga", "omg", "penis", "piss", "poop",
      "prick", "pube", "pussy", "queer", "scrotum", "sex", "shit", "s hit", "sh1t", "slut", "smegma", "spunk", "tit",
      "tosser", "turd", "twat", "vagina", "wank", "whore", "wtf",
  };
  // clang-format on
}

bool BadWordFilter::ProfanityFilter::ValidateTextContainsProfanity(std::string_view text) const {
  RequireText(text);
  return std::ranges::any_of(BlackListWords,
                             [text](const auto& word) { return RE2::PartialMatch(text, Compile(word)); });
}

std::string BadWordFilter::ProfanityFilter::CleanTextProfanity(std::string_view text) const {
  RequireText(text);
  std::string cleaned(text);
  // The order of the list shows in the result: with "cat" listed before "big cat", the text "big
  // cat" becomes "big ***", and the longer entry then finds nothing.
  for (const std::string& word : BlackListWords) cleaned = StarMatches(cleaned, Compile(word));
  return cleaned;
}

std::string BadWordFilter::ProfanityFilter::ToRegexPattern(std::string_view wildcardSearch) {
  std::string pattern;
  for (const char character : wildcardSearch) {
    if (character == '*') {
      pattern += kAnyRun;
    } else if (character == '?') {
      pattern += '.';
    } else {
      // Quoting makes characters such as '.' or '+' literal. It runs byte by byte, which works for
      // UTF-8 because QuoteMeta leaves the bytes of non-ASCII characters unescaped.
      pattern += RE2::QuoteMeta(re2::StringPiece(&character, 1));
    }
  }
  // A leading run would swallow everything that stands before the word.
  if (pattern.starts_with(kAnyRun)) pattern.replace(0, kAnyRun.size(), R"((^\b)*?)");
  // "cat" becomes \bcat\b, which finds "cat" but not "category". "cat*" becomes \bcat.*?\b, which
  // takes "category" whole and stops at the first word boundary.
  return R"(\b)" + pattern + R"(\b)";
}

std::string BadWordFilter::ProfanityFilter::StarCensoredMatch(std::string_view match) {
  return std::string(Utf8::Length(match), '*');
}

}  // namespace Poker
