/*
 * Checks how elements receive pointer events, how they behave when moved, removed or destroyed,
 * and when they ask to be drawn again. Most tests show the same pair of stacked buttons and send
 * touches either through the `ui` driver, which finds elements by name, or straight to the panel
 * as single presses, moves and releases. The lifetime tests act from within handlers or halfway
 * through animations, where a leftover callback would show.
 */
#include "UiFixture.h"
#include "platform/ui/Label.h"

namespace Poker::UI {
namespace {

using ElementTest = UiFixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The buttons are stacked, so "a" covers y from 0 to 100 and "b" from 100 to 200. The raw
// positions in the tests rely on this: y = 50 hits "a" and y = 150 hits "b".
constexpr const char* kTwoButtons = R"(<Element name="top" style="height: 400px">
    <Button name="a" style="height: 100px"/><Button name="b" style="height: 100px"/></Element>)";

TEST_F(ElementTest, AClickBubblesFromWhatHeldBothPressAndRelease) {
  Element& top = Show(kTwoButtons, "#a:active { rotate: 1deg }");
  std::vector<std::string> clicks;
  top.OnClick([&](ClickEvent& event) { clicks.push_back(event.target->name()); });
  ui.Get("b").OnClick([](ClickEvent& event) { event.StopPropagation(); });

  ui.Tap("a");
  ui.Tap("b");
  // Pressed on "a" and released on "b", the click goes to their nearest common ancestor, "top".
  // "a" loses its :active state as soon as the pointer leaves it.
  ui.panel().PointerDown({50, 50});
  EXPECT_EQ(ui.Get("a").resolvedStyle().rotate, 1);
  ui.panel().PointerMove({50, 150});
  EXPECT_EQ(ui.Get("a").resolvedStyle().rotate, 0);
  ui.panel().PointerUp({50, 150});
  ui.Get("a").setEnabled(false);
  // A disabled button swallows the tap: not even "top" gets a click, so the list stays at two
  // entries.
  ui.TapAt({50, 50});
  EXPECT_THAT(clicks, ElementsAre("a", "top"));
}

TEST_F(ElementTest, TheCaptorGetsThePointerUntilThePressEnds) {
  Show(kTwoButtons);
  Element& a = ui.Get("a");
  int releases = 0;
  a.On<PointerDownEvent>([&] { a.CapturePointer(); });
  // The capture must still be held while the release is handled, so this adds 1 only if the event
  // arrives before the capture ends. The drag ends at y = 900, far outside "a".
  a.On<PointerUpEvent>([&] { releases += a.hasPointerCapture(); });
  ui.Drag({50, 50}, {50, 900});
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(a.hasPointerCapture());
}

TEST_F(ElementTest, HitTestingFollowsTransformsAndClips) {
  Element& frame = Show(R"(<Element style="width: 300px; height: 300px">
      <Element name="bar" style="width: 200px; height: 20px; translate: 100% 100px; rotate: 90deg"/></Element>)");
  Element& bar = ui.Get("bar");
  // The percentage refers to the bar's own width, so it moves to x 200 to 400 and y 100 to 120. A
  // quarter turn about the centre (300, 110) leaves it 20 wide and 200 high from (290, 10).
  EXPECT_THAT(bar.worldBounds(), IsAt(Rect{290, 10, 20, 200}));
  // This point is on the turned bar but 5 px outside the frame. The next one is where the bar
  // would lie without its turn. Once the frame clips, the first point falls through to the root.
  EXPECT_EQ(ui.panel().Pick({305, 20}), &bar);
  EXPECT_EQ(ui.panel().Pick({220, 110}), &frame);
  frame.style().setOverflow(Overflow::Hidden);
  EXPECT_EQ(ui.panel().Pick({305, 20}), &ui.root());
}

TEST_F(ElementTest, TheDriverSaysWhyATapCannotLand) {
  Element& top = Show(kTwoButtons);
  Element& cover = top.Emplace("cover");
  cover.style().setPosition(Position::Absolute).setInset(0);
  EXPECT_THAT(ui.CanTap("a").message(), HasSubstr("covered: the tap would go to \"top/cover\""));
  cover.style().setPointerEvents(PointerEvents::None);
  EXPECT_TRUE(ui.CanTap("a"));
  top.setTranslation({0, -100});
  EXPECT_THAT(ui.CanTap("a").message(), HasSubstr("out of view"));
  top.setVisible(false);
  // "b" is asked about because the shift by 100 has put "a" out of view, while "b" now lies where
  // "a" was.
  EXPECT_THAT(ui.CanTap("b").message(), HasSubstr("hidden"));
}

TEST_F(ElementTest, MayBeRemovedOrDestroyedInsideItsOwnHandler) {
  for (const bool destroyAtOnce : {false, true}) {
    Element& top = Show(kTwoButtons);
    // The handle turns false when the element is gone, so it can be tested after the tap, where a
    // plain reference would dangle.
    const Handle<Element> button = &ui.Get("a");
    button->OnClick([&] { destroyAtOnce ? top.Detach().reset() : top.Remove(); });
    button->OnClick([] { ADD_FAILURE() << "A handler ran on an element that is gone"; });
    ui.Tap("a");
    EXPECT_FALSE(button);
    EXPECT_EQ(ui.root().childCount(), 0U);
  }
}

TEST_F(ElementTest, RemovalEndsWhatHoldsTheElement) {
  Element& top = Show(kTwoButtons, "Button { transition: opacity 1s }");
  Element& button = ui.Get("a");
  const auto fail = [] { ADD_FAILURE() << "Something outlived its element"; };
  button.On<TransitionEndEvent>(fail);
  button.style().setOpacity(0);
  // The transition, the timer and the animation all run for 1 s and are cut off at 500 ms. The
  // later 2 s give each of them time to fire if it had survived.
  button.Schedule(1s, fail);
  button.AnimateTranslation({9, 9}, 1s, Ease::Linear, fail);
  ui.panel().PointerDown({50, 50});
  button.CapturePointer();
  Advance(500ms);
  top.Clear();
  ui.panel().PointerUp({50, 50});
  Advance(2s);
}

TEST_F(ElementTest, AHandlerRemovedDuringAnEventDoesNotRun) {
  Element element;
  int runs = 0;
  HandlerId second{};
  // The handler may refer to `first` because it runs only after the assignment. `second` has to be
  // declared beforehand, as it is registered later. One event removes both handlers, so the second
  // never runs and the count stays at 1.
  const HandlerId first = element.OnClick([&] {
    element.Off(first);
    element.Off(second);
    ++runs;
  });
  second = element.OnClick([&] { ++runs; });
  element.Send(ClickEvent{});
  element.Send(ClickEvent{});
  EXPECT_EQ(runs, 1);
}

TEST_F(ElementTest, MovingKeepsItAliveAndAttachesItAgain) {
  Element& top = Show(kTwoButtons, "#b Label { rotate: 5deg }");
  auto& chip = top.Emplace<Label>("100");
  int attaches = 0;
  // Registered after the label was attached for the first time, so only the move is counted. The
  // animation has to survive that move and finish.
  chip.On<AttachToPanelEvent>([&] { ++attaches; });
  chip.AnimateTranslation({10, 20}, 100ms, Ease::OutQuad);
  chip.MoveTo(ui.Get("b"));
  Advance(200ms);
  EXPECT_EQ(attaches, 1);
  EXPECT_EQ(chip.resolvedStyle().rotate, 5);
  EXPECT_EQ(chip.translation(), (Vec2{10, 20}));
  // `chip` is inside `top` by now, so the move would make a cycle.
  EXPECT_THROW(top.MoveTo(chip), std::invalid_argument);
}

TEST_F(ElementTest, OnlyAChangeThatCanBeSeenAsksForARedraw) {
  Element& top = Show(kTwoButtons);
  auto& label = ui.Get<Label>("a");
  const auto redraws = [&] {
    Step();
    // The flag is read before DrawnTexts, since producing the drawing is what answers the request
    // for it.
    const bool needed = ui.panel().needsRedraw();
    ui.DrawnTexts();
    return needed;
  };
  EXPECT_TRUE(redraws());
  label.AddClass("unstyled").style().setOpacity(1);
  EXPECT_FALSE(redraws());
  label.setText("New");
  EXPECT_TRUE(redraws());
  top.setDisplayed(false);
  EXPECT_TRUE(redraws());
  label.setText("Unseen");
  label.style().setRotate(10);
  EXPECT_FALSE(redraws());
}

TEST_F(ElementTest, FitsItsImageAndLeavesOutWhatIsOffScreen) {
  // The longer raw string delimiter is needed because the text itself contains a bracket followed
  // by a quote, which would end a plain one.
  Element& box = Show(R"~(<Element style="width: 200px; height: 100px; background-image: url(Images/logo)"/>)~");
  EXPECT_THAT(Drawn<ImageShape>().at(0).rect, IsAt(Rect{50, 0, 100, 100}));
  box.style().setBackgroundSize(BackgroundSize::Cover);
  // The square image is scaled to the full width of 200 and is then 200 high, of which the box
  // shows the middle 100. In fractions of the image that is half its height, starting at a
  // quarter.
  EXPECT_THAT(Drawn<ImageShape>().at(0).source, IsAt(Rect{0, 0.25F, 1, 0.5F}));
  box.setTranslation({0, 5000});
  EXPECT_TRUE(Drawn<ImageShape>().empty());
}

}  // namespace
}  // namespace Poker::UI
