/*
 * Checks the two steps of a chat message: cleaning what was typed, then building the rich-text
 * line that shows it.
 */
#include "screens/table/ChatText.h"

#include <gtest/gtest.h>

#include "foundation/BadWordFilter.h"
#include "platform/ui/RichText.h"

namespace Poker {
namespace {

TEST(ChatTextTest, CleansWhatWasTyped) {
  const std::string longest(100, 'x');
  // Blanks are trimmed before the length is measured, so 100 letters between blanks pass
  // unchanged. With 101, the first 97 and three dots again make 100.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"  good  game \t", "good  game"},
      {"héllo", "hllo"},
      {"", ""},
      {"   ", ""},
      {"é 🂡", ""},
      {"  " + longest + "  ", longest},
      {longest + "y", longest.substr(0, 97) + "..."},
  };
  for (const auto& [typed, sent] : cases) EXPECT_EQ(ChatText::Clean(typed), sent) << typed;
}

TEST(ChatTextTest, StarsAnOffensiveWordEvenWhenForeignCharactersSplitIt) {
  const std::string word = BadWordFilter::GetBlackList().front();
  // The "é" is dropped before words are matched, so the stars number the word's own length.
  const std::string disguised = word.substr(0, 1) + "é" + word.substr(1);
  EXPECT_EQ(ChatText::Clean("oh " + disguised), "oh " + std::string(word.size(), '*'));
}

TEST(ChatTextTest, ALineHighlightsTheNameAndObeysNoOtherTags) {
  EXPECT_EQ(ChatText::Line("Ann", "hi"), "<b><size=32><color=#f2eb20>Ann:</color></size></b> hi\n");
  // Stripping removes the tags that Line adds itself, while those in the name and message remain
  // as text.
  EXPECT_EQ(UI::StripRichText(ChatText::Line("</b>", "<u>&lt;")), "</b>: <u>&lt;\n");
}

}  // namespace
}  // namespace Poker
