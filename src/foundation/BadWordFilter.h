// Finds and stars out offensive words in chat text. Words match whole and in any case. Every check of an empty text
// throws std::invalid_argument.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Poker {

class BadWordFilter {
 public:
  // A list of words, in which * stands for any run of characters and ? for one character.
  class ProfanityFilter {
   public:
    explicit ProfanityFilter(std::vector<std::string> blackListWords) : BlackListWords(std::move(blackListWords)) {}

    bool ValidateTextContainsProfanity(std::string_view text) const;
    // Words apply in list order to the text as cleaned so far.
    std::string CleanTextProfanity(std::string_view text) const;

    static std::string ToRegexPattern(std::string_view wildcardSearch);
    static std::string StarCensoredMatch(std::string_view match);

    std::vector<std::string> BlackListWords;
  };

  // Replaces the shared filter with a fresh one of the built-in list.
  BadWordFilter();

  // Whether a word was found, and the cleaned text.
  static std::pair<bool, std::string> EvaluateText(std::string_view text);
  static bool ContainsBadWord(std::string_view text);
  static std::vector<std::string> GetBlackList();

  static std::unique_ptr<ProfanityFilter> profanityFilter;  // Made on first use.
};

}  // namespace Poker
