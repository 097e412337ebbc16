/*
 * Drives the slider, the text field and the scroll view with simulated touches, keys and wheel
 * turns and checks the values, events and offsets that result. The tests share the fixture's `ui`
 * driver, which takes positions in panel pixels, so the expected numbers follow from the sizes
 * given in the layouts. Scrolling goes on after a touch has ended, so those tests advance the
 * clock before they read where the view came to rest.
 */
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

namespace Poker::UI {
namespace {

using ::testing::ElementsAre;
using SliderTest = UiFixture;

// The first call is clamped from 99 to 10, so setting 10 next is no change. Raising the low end
// pushes the value to 40, and the silent 60 shows up only through the later cut to 50.
TEST_F(SliderTest, ClampsAndReportsOnlyChanges) {
  Slider slider;
  std::vector<int> changes;
  slider.On<ChangeEvent<int>>([&](auto& event) { changes.push_back(event.newValue); });
  slider.setValue(99);
  slider.setValue(10);
  slider.setLowValue(40);
  slider.setHighValue(80);
  slider.SetValueWithoutNotify(60);
  slider.setHighValue(50);
  EXPECT_THAT(changes, ElementsAre(10, 40, 50));
}

TEST_F(SliderTest, FollowsADragAndPagesOnATap) {
  auto& slider = dynamic_cast<Slider&>(Show("<Slider low-value='5' high-value='500'/>"));
  ui.Slide(slider, 123);
  EXPECT_EQ(slider.value(), 123);
  ui.TapAt(slider.PositionOf(400));
  EXPECT_EQ(slider.value(), 400);
  // Without a page size the tap above jumped straight to 400. With one, a tap moves a single page
  // towards the finger: 400 - 5 = 395, however far away 100 lies.
  slider.setPageSize(5);
  ui.TapAt(slider.PositionOf(100));
  EXPECT_EQ(slider.value(), 395);
  ui.Drag(slider.PositionOf(395), {9000, 900});
  EXPECT_EQ(slider.value(), 500);
}

class TextFieldTest : public UiFixture {
 public:
  Element& top = Show("<Element><TextField name='field' placeholder='Name' style='width: 200px'/></Element>");
  TextField& field = ui.Get<TextField>("field");
};

TEST_F(TextFieldTest, EditsWholeCharactersAtTheCaret) {
  EXPECT_THAT(ui.DrawnTexts(), ElementsAre("Name"));
  // The limit counts characters, not bytes: the result below has eight characters but takes nine
  // bytes in UTF-8.
  field.setMaxLength(8);
  ui.Type("field", "aé€d");
  ui.Press(Key::Left);
  ui.Press(Key::Backspace);
  // The caret stands between é and d, as Backspace took the whole three-byte €. The newline turns
  // into a space and the control character is dropped. Only the first letter of "pasted" still
  // fits into the eight characters, and the d after the caret is kept.
  ui.panel().Type("<b>\n\x01pasted");
  EXPECT_THAT(ui.DrawnTexts(), ElementsAre("aé<b> pd"));

  // The text starts 26 px from the left edge, so this tap lands 14 px into it and puts the caret
  // between a and é. Delete then removes both bytes of é.
  ui.TapAt({26 + 14, 40});
  ui.Press(Key::Delete);
  EXPECT_EQ(field.value(), "a<b> pd");
}

TEST_F(TextFieldTest, KeepsTheCaretInView) {
  ui.Type("field", "a text much longer than the field");
  const Element& caret = *field.FindByClass("text-field-caret");
  // The field is 200 px wide with 26 px taken on either side, so the text shows between 26 and
  // 174. The caret sits at the right end after typing and at the left end after Home.
  EXPECT_NEAR(caret.worldBounds().right(), 174, 0.01);
  ui.Press(Key::Home);
  EXPECT_NEAR(caret.worldBounds().x, 26, 0.01);
}

TEST_F(TextFieldTest, LosesTheFocusOnEnterATapElsewhereOrGoingOutOfSight) {
  std::string events;
  field.On<FocusInEvent>([&] { events += '['; });
  field.On<SubmitEvent>([&] { events += '!'; });
  field.On<FocusOutEvent>([&] { events += ']'; });
  ui.Tap(field);
  // A second tap on the focused field must add no further '['.
  ui.Tap(field);
  ui.Press(Key::Enter);
  ui.Tap(field);
  ui.TapAt({600, 600});
  ui.Tap(field);
  top.setDisplayed(false);
  // The focus is given up by the time a frame has run after the hiding, so the text typed next
  // reaches no field.
  Step();
  ui.panel().Type("lost");
  EXPECT_EQ(events, "[!][][]");
  EXPECT_EQ(field.value(), "");
}

class ScrollViewTest : public UiFixture {
 public:
  // A view 400 high onto 2000 of content.
  ScrollViewTest() {
    for (int i = 0; i < 20; ++i) AddRow(view);
    // The rows have no handlers of their own here: their clicks bubble up to the view and are
    // counted there.
    view.OnClick([this] { ++clicks; });
    Step();
  }

  static Element& AddRow(Element& list) {
    auto& row = list.Emplace<Button>();
    row.style().setHeight(100);
    return row;
  }

  ScrollView& view = dynamic_cast<ScrollView&>(Show("<ScrollView style='height: 400px'/>"));
  int clicks = 0;
};

TEST_F(ScrollViewTest, ADragOverAButtonScrollsAndAWobblyTapClicks) {
  ui.Drag({50, 350}, {50, 50});
  Advance(1s);
  EXPECT_NEAR(view.scrollOffset(), 300, 20);
  EXPECT_EQ(clicks, 0);
  // The finger strays by 3 and 5 px, too little to start a scroll, so the press still ends as a
  // click.
  ui.Drag({50, 50}, {53, 55});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AFlingCoastsAndATouchStopsItWithoutClicking) {
  ui.Fling({50, 350}, {50, 200});
  Advance(200ms);
  // This touch lands on a row while the view is still coasting. It is spent on stopping the view,
  // so no click may follow.
  ui.TapAt({50, 50});
  const float stopped = view.scrollOffset();
  EXPECT_GT(stopped, 300);
  Advance(1s);
  EXPECT_EQ(view.scrollOffset(), stopped);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, SpringsBackFromPastEitherEnd) {
  ui.Drag({50, 50}, {50, 350});
  EXPECT_LT(view.scrollOffset(), -50);
  Advance(2s);
  EXPECT_EQ(view.scrollOffset(), 0);

  // The end lies at 2000 - 400 = 1600. The finger alone moves the view from 1400 to 1540, so it is
  // the momentum that has to carry it to the end, where it must settle exactly.
  view.setScrollOffset(1400);
  ui.Fling({50, 390}, {50, 250}, 50ms);
  Advance(2s);
  EXPECT_EQ(view.scrollOffset(), 1600);
}

TEST_F(ScrollViewTest, StaysInRangeUnderTheWheelAndWhenItsContentShrinks) {
  ui.panel().Wheel({50, 50}, 9999);
  EXPECT_EQ(view.scrollOffset(), 1600);
  view.child(0).Remove();
  Step();
  // Nineteen rows leave 1900 of content, so the furthest offset drops to 1900 - 400 = 1500 once
  // the layout has run.
  EXPECT_EQ(view.scrollOffset(), 1500);
}

TEST_F(ScrollViewTest, ScrollsToANewRowEvenOneAddedOutOfSight) {
  EXPECT_FALSE(ui.CanTap(view.child(10)));
  ui.ScrollIntoView(view.child(10));
  // Row 10 spans 1000 to 1100. The view moves only until the row's lower edge meets its own: 1100
  // - 400 = 700.
  EXPECT_EQ(view.scrollOffset(), 700);

  ui.root().setDisplayed(false);
  // The new row has no place yet, as nothing is laid out while the root is hidden. The request has
  // to wait until the root is displayed again, and then ends at 2100 - 400 = 1700.
  view.ScrollTo(AddRow(view));
  Step();
  ui.root().setDisplayed(true);
  Step();
  EXPECT_EQ(view.scrollOffset(), 1700);
}

TEST_F(ScrollViewTest, AnInnerViewScrollsFirstAndThenHandsOver) {
  auto& inner = dynamic_cast<ScrollView&>(view.Insert(0, std::make_unique<ScrollView>()));
  inner.style().setHeight(300);
  for (int i = 0; i < 4; ++i) AddRow(inner);
  // The inner view has 400 of content in a height of 300, so it can scroll by 100. A drag of 200
  // that starts there does not pass its surplus on to the outer view. Only the next drag, begun
  // with the inner view at its end, moves the outer one.
  ui.Drag({50, 290}, {50, 90});
  Advance(2s);
  EXPECT_EQ(inner.scrollOffset(), 100);
  EXPECT_EQ(view.scrollOffset(), 0);
  ui.Drag({50, 290}, {50, 90});
  EXPECT_GT(view.scrollOffset(), 150);
}

TEST_F(ScrollViewTest, ASliderInsideKeepsItsDrag) {
  auto& slider = dynamic_cast<Slider&>(view.Insert(0, std::make_unique<Slider>()));
  // The drag goes 300 px down but just one value across. The slider holds the pointer, so the
  // vertical part must not scroll the view.
  ui.Drag(slider.PositionOf(0), slider.PositionOf(1) + Vec2{0, 300});
  EXPECT_EQ(slider.value(), 1);
  EXPECT_EQ(view.scrollOffset(), 0);
}

}  // namespace
}  // namespace Poker::UI
