/*
 * Checks how text is broken into lines, shortened, styled by tags and escaped. The label tests set
 * a text and read back what the panel paints, so they cover layout and drawing together. The tests
 * of stripping and escaping call those functions directly and need no panel.
 */
#include "UiFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"

namespace Poker::UI {
namespace {

using ::testing::ElementsAre;

class TextTest : public UiFixture {
 public:
  // Ten characters fit on a line.
  Label& label = dynamic_cast<Label&>(Show("<Label style='width: 100px; font-size: 20px'/>"));
};

TEST_F(TextTest, BreaksLines) {
  // The limit is 100 px of width and not a count: the eleven characters of "123,456,789" still
  // fit. Blanks at a break and a final newline produce no line, and a word wider than the label is
  // split, here 18 letters into 10 and 8.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"ten chars!", {"ten chars!"}},
      {"ten chars!  next", {"ten chars!", "next"}},
      {"a\nb\n", {"a", "b"}},
      {"123,456,789 x", {"123,456,789", "x"}},
      {"a aaaaaaaaaaaaaaaaaa", {"a", "aaaaaaaaaa", "aaaaaaaa"}},
      {"ééééé éééé", {"ééééé éééé"}},
  };
  for (const auto& [text, lines] : cases) {
    label.setText(text);
    EXPECT_EQ(ui.DrawnTexts(), lines);
    EXPECT_FLOAT_EQ(label.layout().height, 24.0F * static_cast<float>(lines.size())) << text;
  }
}

TEST_F(TextTest, EndsATextThatDoesNotFitWithAnEllipsis) {
  label.style().Set("white-space: nowrap; text-overflow: ellipsis");
  label.setText("A rather long name");
  EXPECT_THAT(ui.DrawnTexts(), ElementsAre("A rather…"));
  // The measure ignores the cut: 18 characters of 10 px make 180.
  EXPECT_EQ(label.MeasureText(), (Vec2{180, 24}));
}

TEST_F(TextTest, TagsChangeTheirPartOfAlignedText) {
  label.style().setTextAlign(TextAlign::Right);
  label.setText("<b><size=32><color=#f2eb20>A:</color></size></b> <u>hi</u>");
  const auto runs = Drawn<TextShape>();
  ASSERT_EQ(runs.size(), 3U);
  // Worked from the right edge at 100: "hi" takes 20 px and starts at 80, the blank takes 10, and
  // "A:" at size 32 takes 32, so it starts at 38. The blank is runs[1].
  EXPECT_EQ(runs[0], (TextShape{{38, 32}, "A:", {32, true}, Color::Rgb(0xf2eb20)}));
  EXPECT_EQ(runs[2], (TextShape{{80, 32}, "hi", {20, false}, Color::White()}));
  EXPECT_EQ(Drawn<BoxShape>().at(0).rect.width, 20);
}

TEST(RichTextTest, WhatIsEscapedOrIsNoTagShowsAsItIs) {
  // Escaping has to cover existing entities too, or "&lt;b>" would come back as "<b>".
  for (const std::string text : {"<size=400>big</size>", "&lt;b> &amp; <", "</b></color>"}) {
    EXPECT_EQ(StripRichText(EscapeRichText(text)), text);
  }
  for (const std::string text : {"I <3 you > all", "<size=1e9>", "<color=mauve>", "a & b", "<b"}) {
    EXPECT_EQ(StripRichText(text), text);
  }
}

}  // namespace
}  // namespace Poker::UI
