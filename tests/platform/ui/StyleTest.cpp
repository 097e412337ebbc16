/*
 * Checks how an element's resolved style comes about: which rule wins, what is inherited, how
 * values are read, and how transitions lead from one value to the next. Most tests use `rotate` as
 * a probe, since a plain number tells which declaration applied. Styles are often read straight
 * after a change, without a frame in between, so resolving has to happen by the time of reading.
 * The transition tests do need frames, and they record the start and end events through a shared
 * fixture.
 */
#include "UiFixture.h"

namespace Poker::UI {
namespace {

using StyleTest = UiFixture;
using ::testing::ElementsAre;

TEST_F(StyleTest, TheStrongestDeclarationWins) {
  // The leaf has the classes a and b and sits two levels below "top". Of two equally strong rules
  // the later wins, an id beats two classes, and a class beats a type wherever it stands. "#top >
  // .a" does not match, because "middle" lies between. A Button also answers to the selector
  // Label. A variable is taken from the nearest ancestor that sets it, so 2 from "middle" beats 1
  // from the root, and the fallback 3 counts only if none does.
  const std::pair<std::string, float> cases[] = {
      {".a { rotate: 1 } .b { rotate: 2 }", 2},
      {"#leaf { rotate: 1 } .a.b { rotate: 2 }", 1},
      {".a { rotate: 1 } Button { rotate: 2 } * { rotate: 3 }", 1},
      {"#top .a { rotate: 1 } #top > .a { rotate: 2 }", 1},
      {"#top > .middle > Label, .none { rotate: 1 }", 1},
      {".a.c, .a:disabled, .a:active, .a:focus { rotate: 1 }", 0},
      {":root { --turn: 1 } .a { rotate: var(--turn) }", 1},
      {":root { --turn: 1 } .middle { --turn: 2 } .a { rotate: var(--turn) }", 2},
      {".none { --turn: 2 } .a { rotate: var(--turn, 3) }", 3},
  };
  for (const auto& [css, expected] : cases) {
    Element& top =
        Show("<Element name='top'><Element class='middle'><Button name='leaf' class='a b'/></Element></Element>", css);
    EXPECT_EQ(top.Get("leaf").resolvedStyle().rotate, expected) << css;
    top.Remove();
  }
}

TEST_F(StyleTest, FollowsClassesInlineValuesAndInheritance) {
  Element& top =
      Show("<Element><Element><Label name='leaf'/></Element></Element>",
           ".big { font-size: 50px; opacity: 0.5 } .big Label { rotate: 9deg } Label:disabled { rotate: 1deg }");
  Element& leaf = ui.Get("leaf");
  top.AddClass("big");
  EXPECT_EQ(leaf.resolvedStyle().fontSize, 50);
  // Font size is inherited from the top element, but opacity is not, so the leaf keeps its own 1
  // while its ancestor has 0.5.
  EXPECT_EQ(leaf.resolvedStyle().opacity, 1);
  EXPECT_EQ(leaf.resolvedStyle().rotate, 9);

  top.style().setFontSize(60);
  EXPECT_EQ(leaf.resolvedStyle().fontSize, 60);
  // Removing the inline value uncovers the 50 of the class, which still applies.
  top.style().Unset(Property::FontSize);
  EXPECT_EQ(leaf.resolvedStyle().fontSize, 50);

  // Disabling the top element is enough for Label:disabled to match the leaf. With the class gone,
  // the rule for 9 degrees no longer applies.
  top.RemoveClass("big").setEnabled(false);
  EXPECT_EQ(leaf.resolvedStyle().rotate, 1);
}

TEST_F(StyleTest, ReportsCustomPropertiesThatChange) {
  Element& top = Show("<Element><Element name='ring'/></Element>", ".warm { --track-color: #f00 }");
  std::optional<Color> seen;
  // The class goes on the parent, so the ring gets this event only because it inherits the custom
  // property.
  ui.Get("ring").On<CustomStyleResolvedEvent>([&](auto& event) { seen = event.target->CustomColor("--track-color"); });
  top.AddClass("warm");
  Step();
  EXPECT_EQ(seen, Color::Rgb(0xff0000));
}

TEST_F(StyleTest, ReadsGradientsShadowsAndShorthands) {
  const Style& style = Show("<Element class='a'/>", R"(.a {
      background: linear-gradient(to right, #000, rgba(255, 0, 0, 0.5), #fff 80%);
      box-shadow: 0 4px 8px #0008, 1px 2px 3px 4px white;
      margin: 1px 2px 3px; border: 2px solid #123456; transform-origin: top; })")
                           .resolvedStyle();
  EXPECT_EQ(style.backgroundGradient.angle, 90);
  // The middle stop has no position and falls halfway between its neighbours: (0 + 0.8) / 2 = 0.4.
  EXPECT_EQ(style.backgroundGradient.stops[1], (GradientStop{0.4F, {1, 0, 0, 0.5F}}));
  EXPECT_THAT(style.boxShadow,
              ElementsAre(Shadow{{0, 4}, 8, 0, Color::Rgb(0, 136 / 255.0F)}, Shadow{{1, 2}, 3, 4, Color::White()}));
  // Three margin values stand for the top, both sides and the bottom.
  EXPECT_EQ(style.marginLeft, Px(2));
  EXPECT_EQ(style.marginBottom, Px(3));
  EXPECT_EQ(style.borderWidths(), Edges::All(2));
  EXPECT_EQ(style.transformOrigin, Offset(Percent(50), Percent(0)));
}

class TransitionTest : public UiFixture {
 public:
  Element& ShowWatched(const std::string& css) {
    Element& element = Show("<Element class='a'/>", css);
    element.On<TransitionRunEvent>([this](auto& event) { started.push_back(event.property); });
    element.On<TransitionEndEvent>([this](auto& event) { ended.push_back(event.property); });
    return element;
  }

  std::vector<Property> started;
  std::vector<Property> ended;
};

TEST_F(TransitionTest, RunsWithTheTimingOfTheStateEntered) {
  Element& wheel = ShowWatched(".spun { rotate: 100deg; transition: rotate 1s linear 100ms }");
  wheel.AddClass("spun");
  // Runs a frame without moving the clock, so the start is reported while the delay of 100 ms is
  // still ahead.
  Step(0ms);
  EXPECT_THAT(started, ElementsAre(Property::Rotate));
  Advance(600ms);
  // Of the 600 ms, 100 are delay, so half of the 1 s has passed and half of the 100 degrees is
  // reached.
  EXPECT_FLOAT_EQ(wheel.resolvedStyle().rotate, 50);
  EXPECT_TRUE(ended.empty());

  wheel.setDisplayed(false);
  // This makes 1100 ms in all, exactly delay plus duration. Being hidden neither stops the
  // transition nor holds back its end event.
  Advance(500ms);
  EXPECT_EQ(wheel.resolvedStyle().rotate, 100);
  EXPECT_THAT(ended, ElementsAre(Property::Rotate));

  // The transition is declared in the class being removed. The state entered has none, so the
  // wheel is back at 0 at once.
  wheel.RemoveClass("spun");
  EXPECT_EQ(wheel.resolvedStyle().rotate, 0);
}

TEST_F(TransitionTest, AReplacedOrCancelledOneNeverEnds) {
  Element& box = ShowWatched(".a { transition: opacity 1s linear }");
  box.style().setOpacity(0);
  Advance(500ms);
  box.style().setOpacity(1);
  Advance(500ms);
  // The first transition was at 0.5 when it was replaced. The new one runs from there to 1 in a
  // full second, so half of it gives 0.75.
  EXPECT_FLOAT_EQ(box.resolvedStyle().opacity, 0.75F);

  // Taking the transition away cancels the one under way: the value jumps to its target, and no
  // end event follows even 2 s later.
  box.style().setTransition({});
  EXPECT_EQ(box.resolvedStyle().opacity, 1);
  Advance(2s);
  EXPECT_TRUE(ended.empty());
}

TEST_F(TransitionTest, NoneStartsBeforeTheFirstFrame) {
  Element& child = Show("<Element/>", ".a { transition: all 1s }").Emplace("", "a");
  // The child has not been through a frame yet, so there is no earlier state to start from and the
  // value applies at once.
  child.style().setOpacity(0);
  EXPECT_EQ(child.resolvedStyle().opacity, 0);
}

TEST_F(TransitionTest, AChainKeepsItsRateWhateverTheFrameLength) {
  Element& box = ShowWatched("");
  box.style().setTransition({{.properties = Property::Rotate, .delay = 25ms}});
  // Each end starts the next transition, which makes a chain of 25 ms links.
  box.On<TransitionEndEvent>([&] { box.style().setRotate(box.resolvedStyle().rotate + 1); });
  box.style().setRotate(1);
  for (int frame = 0; frame < 50; ++frame) Step(20ms);
  // 50 frames of 20 ms are 1000 ms, enough for 1000 / 25 = 40 links. If each link began only at
  // the frame that noticed the previous end, it would take two frames, and there would be just 25.
  EXPECT_EQ(ended.size(), 40U);
}

}  // namespace
}  // namespace Poker::UI
