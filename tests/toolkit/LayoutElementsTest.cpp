/*
 * Shows toolkit elements from markup, changes a type, width or inset, and reads back the classes,
 * font size or bounds that follow. In both loops a Step comes between the change and the reading,
 * so that layout catches up.
 */
#include "ToolkitTest.h"
#include "toolkit/LabelAutoFit.h"
#include "toolkit/SafeAreaElement.h"
#include "toolkit/UIButton.h"

namespace Poker::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

using LayoutElementsTest = ToolkitTest;

TEST_F(LayoutElementsTest, AButtonCarriesOneClassForItsTypeAndOneForItsSize) {
  auto& button = Show<UIButton>("<UIButton/>");
  EXPECT_THAT(button.classes(), UnorderedElementsAre("yes", "medium"));
  button.setType(UIButtonType::Disabled);
  button.setType(UIButtonType::Default);
  button.setSize(UIButtonSize::XtraLarge);
  EXPECT_THAT(button.classes(), UnorderedElementsAre("default", "x-large"));
  // No type matches 7, so the old type class goes without a successor and the size class stays.
  button.setType(static_cast<UIButtonType>(7));
  EXPECT_THAT(button.classes(), ElementsAre("x-large"));
}

TEST_F(LayoutElementsTest, AnAutoFitLabelFillsItsWidthButNotBeyondItsHeight) {
  // Ten characters are five font sizes wide.
  auto& label = Show<LabelAutoFit>(R"(<LabelAutoFit text="0123456789" style="height: 40px"/>)");
  // A fifth of the width gives the size, with halves going to the even number: 12.5 to 12, 13.5 to
  // 14. 600 would give 120 but stops at the height, and 0.4 is raised to 1.
  for (const auto& [width, fontSize] : {std::pair{100.0F, 20}, {600, 40}, {62.5F, 12}, {67.5F, 14}, {2, 1}}) {
    label.style().setWidth(width);
    Step();
    EXPECT_EQ(label.resolvedStyle().fontSize, fontSize) << width;
    EXPECT_EQ(label.layout().width, width);
  }
}

TEST_F(LayoutElementsTest, ContentKeepsInsideTheSafeArea) {
  const struct {
    const char* attributes;
    UI::Rect content;
  } cases[] = {
      {"", {44, 60, 676, 1190}},
      {R"(exclude-bottom="true")", {44, 60, 676, 1220}},
      {R"(style="margin-left: 20px")", {44, 60, 676, 1190}},
      {R"(style="margin-left: 50px")", {50, 60, 670, 1190}},
      {R"(style="margin-left: 20px" collapse-margins="false")", {64, 60, 656, 1190}},
  };
  for (const auto& each : cases) {
    // Insets arrive only after the element is shown, so it must follow a change. Collapsed margins
    // take the larger value, max(50, 44) = 50; otherwise both add up, 20 + 44 = 64.
    ui.panel().setSafeArea({});
    auto& area = Show<SafeAreaElement>(std::string("<SafeAreaElement ") + each.attributes + "/>");
    ui.panel().setSafeArea({.left = 44, .top = 60, .bottom = 30});
    Step();
    EXPECT_EQ(area.contentContainer().worldBounds(), each.content) << each.attributes;
  }
  // Relies on the insets left by the last pass.
  EXPECT_EQ(Show<SafeAreaSimpleElement>("<SafeAreaSimpleElement/>").worldBounds(), cases[0].content);
}

}  // namespace
}  // namespace Poker::Testing
