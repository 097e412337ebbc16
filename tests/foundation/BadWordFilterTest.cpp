/*
 * Runs texts through the word filter, first with its built-in list and then with small lists that
 * show how wildcards become a regular expression. Each hit turns into as many stars as it has
 * characters.
 */
#include "foundation/BadWordFilter.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

using Filter = BadWordFilter::ProfanityFilter;

TEST(BadWordFilterTest, StarsWholeWordsInAnyCaseAndInListOrder) {
  // An underscore counts as part of a word, so "hell_" stays.
  const std::pair<std::string, std::string> cases[] = {
      {"what the hell", "what the ****"}, {"HELL, hell!", "****, ****!"}, {"shell hello hell_", "shell hello hell_"},
      {"dumb ass", "dumb ***"},           {"dumbass", "*******"},         {"f u c k", "*******"},
      {"sh1t happens", "**** happens"},   {"nice hand", "nice hand"},
  };
  for (const auto& [text, cleaned] : cases) {
    // The first half of the result tells whether the text was changed.
    EXPECT_EQ(BadWordFilter::EvaluateText(text), std::pair(text != cleaned, cleaned));
  }
  EXPECT_THROW(BadWordFilter::EvaluateText(""), std::invalid_argument);
}

TEST(BadWordFilterTest, OnlyWildcardsAreSpecial) {
  EXPECT_EQ(Filter::ToRegexPattern("*b?d*"), R"(\b(^\b)*?b.d.*?\b)");
  EXPECT_EQ(Filter({"b?d"}).CleanTextProfanity("bad bed bread"), "*** *** bread");
  // The closing word boundary stretches the lazy wildcard to the end of "badly".
  EXPECT_EQ(Filter({"ba*"}).CleanTextProfanity("a badly b"), "a ***** b");
  EXPECT_EQ(Filter({"a.(b"}).CleanTextProfanity("a.(b ax(b"), "**** ax(b");
  EXPECT_EQ(Filter({"*"}).CleanTextProfanity("a b"), "a b");
}

}  // namespace
}  // namespace Poker
