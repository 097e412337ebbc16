/*
 * Checks where flex layout puts elements, when it reports a changed geometry, and that its cached
 * results stay right. A table of styles covers the placing rules for two children in a fixed box,
 * and smaller tests cover wrapped text and the events. The last test edits a random tree step by
 * step and compares it with the same tree laid out anew. Several tests read a layout right after a
 * change without running a frame, so they also rely on it being brought up to date by then.
 */
#include <random>

#include "UiFixture.h"
#include "platform/ui/Label.h"

namespace Poker::UI {
namespace {

using FlexLayoutTest = UiFixture;

TEST_F(FlexLayoutTest, PlacesTwoChildrenAsTheirStylesSay) {
  struct Case {
    std::string parent, first, second;
    Rect firstRect, secondRect;
  };
  const std::string row = "flex-direction: row;";
  const std::string box = "width: 50px; height: 20px;";
  // Every parent is 200 by 100. In the first case, padding and border take 12 on each side, so the
  // second child starts at 12 + 20 + 5 = 37 and gets the remaining 51 of height. Widths of 300 and
  // 100 are 200 too much and shrink in proportion, to 150 and 50. If the wide one may also grow,
  // it takes just what its sibling leaves: 200 - 80 = 120. Two halves with a gap of 4 need 204 and
  // therefore wrap.
  const Case cases[] = {
      {"padding: 10px; border-width: 2px; gap: 5px",
       "height: 20px",
       "flex-grow: 1",
       {12, 12, 176, 20},
       {12, 37, 176, 51}},
      {row, "flex: 1; padding: 0", "flex: 3", {0, 0, 50, 100}, {50, 0, 150, 100}},
      {row, "flex: 1; max-width: 30px", "flex: 1", {0, 0, 30, 100}, {30, 0, 170, 100}},
      {row, "flex: 1; min-width: 150px", "flex: 1", {0, 0, 150, 100}, {150, 0, 50, 100}},
      {row, "width: 300px", "width: 100px", {0, 0, 150, 100}, {150, 0, 50, 100}},
      {row, "width: 300px; flex-grow: 1", "width: 80px", {0, 0, 120, 100}, {120, 0, 80, 100}},
      {row, "width: 300px; flex-shrink: 0", "width: 80px; min-width: 10px", {0, 0, 300, 100}, {300, 0, 10, 100}},
      {row + "justify-content: space-between; align-items: center", box, box, {0, 40, 50, 20}, {150, 40, 50, 20}},
      {row + "justify-content: space-around; align-items: flex-end", box, box, {25, 80, 50, 20}, {125, 80, 50, 20}},
      {"justify-content: space-evenly", box, box + "align-self: center", {0, 20, 50, 20}, {75, 60, 50, 20}},
      {"flex-direction: row-reverse", box + "margin-right: 5px", box, {145, 0, 50, 20}, {95, 0, 50, 20}},
      {row, box, box + "margin: auto 0 auto auto", {0, 0, 50, 20}, {150, 40, 50, 20}},
      {row + "flex-wrap: wrap; gap: 8px 4px",
       "width: 50%; height: 9px",
       "width: 50%; height: 9px",
       {0, 0, 100, 9},
       {0, 17, 100, 9}},
      {row + "flex-wrap: wrap; align-content: center",
       "width: 50%; height: 10px",
       box,
       {0, 40, 100, 10},
       {100, 40, 50, 20}},
      {"", "aspect-ratio: 4 / 1", "height: 20px; aspect-ratio: 2", {0, 0, 200, 50}, {0, 50, 40, 20}},
      {row, "flex: 1; aspect-ratio: 2", "flex: 1; display: none", {0, 0, 200, 100}, {}},
      {"", box + "left: 3px; bottom: 4px", box, {3, -4, 50, 20}, {0, 20, 50, 20}},
      {"padding: 30px",
       "position: absolute; inset: 10%",
       box + "position: absolute; right: 5px; bottom: 0",
       {20, 10, 160, 80},
       {145, 80, 50, 20}},
      {"align-items: center; justify-content: flex-end",
       box + "position: absolute",
       box + "position: absolute; inset: 0; margin: auto",
       {75, 80, 50, 20},
       {75, 40, 50, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parent + " | " + c.first + " | " + c.second);
    Element& parent = Show("<Element style='width: 200px; height: 100px;" + c.parent + "'><Element style='" + c.first +
                           "'/><Element style='" + c.second + "'/></Element>");
    EXPECT_THAT(parent.child(0).layout(), IsAt(c.firstRect));
    EXPECT_THAT(parent.child(1).layout(), IsAt(c.secondRect));
    // Each case starts with only its own tree in the panel.
    parent.Remove();
  }
}

TEST_F(FlexLayoutTest, ARowGrowsWithTheTextThatWrapsInIt) {
  Element& row = Show(R"(<Element style="width: 150px; flex-direction: row; font-size: 20px">
      <Element name="icon" style="width: 50px"/><Label name="text" text="four five six seven"/></Element>)");
  // The icon leaves the text 100 px, where it needs two lines of 24 px. The icon has no height of
  // its own and is stretched to the row's 48.
  EXPECT_THAT(ui.Get("icon").layout(), IsAt(Rect{0, 0, 50, 48}));

  ui.Get<Label>("text").setText("one");
  EXPECT_THAT(row.layout(), IsAt(Rect{0, 0, 150, 24}));
}

TEST_F(FlexLayoutTest, ReportsGeometryAtFirstOnChangeAndWhenDisplayedAgain) {
  auto element = std::make_unique<Element>();
  Element& inner = element->Emplace();
  int events = 0;
  // Registered before the tree is shown, so that the very first layout is counted as well.
  inner.On<GeometryChangedEvent>([&] { ++events; });
  Element& outer = ui.Show(std::move(element));
  const auto eventsOfAFrame = [&] {
    Step();
    // Hands out the count and sets it back to zero, so that each check sees the events of one
    // frame only.
    return std::exchange(events, 0);
  };
  EXPECT_EQ(eventsOfAFrame(), 1);

  // Scale, opacity and translation change how the element is drawn but not its layout, so no event
  // is due.
  inner.style().setScale({2, 2}).setOpacity(0.5F).setTranslate({5, 5});
  EXPECT_EQ(eventsOfAFrame(), 0);
  inner.style().setHeight(10);
  EXPECT_EQ(eventsOfAFrame(), 1);
  outer.setDisplayed(false);
  EXPECT_EQ(eventsOfAFrame(), 0);
  outer.setDisplayed(true);
  // The event comes although the element returns to the same geometry it had before it was hidden.
  EXPECT_EQ(eventsOfAFrame(), 1);
  ui.panel().setSafeArea({.top = 40});
  EXPECT_EQ(eventsOfAFrame(), 1);
}

TEST_F(FlexLayoutTest, AHandlerThatNeverSettlesDoesNotHangTheFrame) {
  Element& restless = Show("<Element style='position: absolute'/>");
  // Each event makes the element 1 px higher, which calls for another layout and another event.
  // The height therefore shows how many rounds one frame allowed, and it has to stay below 20.
  restless.On<GeometryChangedEvent>([&] { restless.style().setHeight(restless.layout().height + 1); });
  restless.style().setHeight(1);
  Step();
  EXPECT_LT(restless.layout().height, 20);
}

// Guards the caches: whatever was edited, the result is that of a tree laid out from nothing.
TEST_F(FlexLayoutTest, AnEditedTreeEqualsAFreshOne) {
  // "display: flex" is listed twice against one "display: none", so elements are shown twice as
  // often as they are hidden and the tree does not gradually vanish.
  const std::vector<std::string> edits{
      "width: 40%",      "width: auto",   "height: 60px",        "height: auto",           "display: none",
      "display: flex",   "padding: 3%",   "flex-direction: row", "flex-direction: column", "flex-grow: 1",
      "flex-wrap: wrap", "margin: 4px",   "position: absolute",  "position: relative",     "align-items: center",
      "font-size: 40px", "display: flex", "max-width: 200px"};
  // The fixed seed repeats the same tree and the same edits in every run, so a failing round can
  // be reproduced.
  std::mt19937 random(7);
  Element& top = Show("<Element/>");
  std::vector<Element*> all{&top};
  while (all.size() < 40) {
    Element& parent = *all[random() % all.size()];
    // Labels can become parents too. The vector may reallocate here without harm to `parent`,
    // which refers to an element and not to a slot of the vector.
    all.push_back(all.size() % 3 == 0 ? &parent.Emplace<Label>("some words to wrap") : &parent.Emplace());
  }
  const auto rects = [&] {
    std::vector<Rect> result;
    for (const Element* element : all) result.push_back(element->layout());
    return result;
  };
  for (int round = 0; round < 40; ++round) {
    for (int edit = 0; edit < 5; ++edit) {
      // The index starts at 1, so the top element is never edited. A frame runs after every single
      // edit, which fills the caches with each state in between.
      all[1 + random() % (all.size() - 1)]->style().Set(edits[random() % edits.size()]);
      Step();
    }
    const std::vector<Rect> edited = rects();
    // Moving the tree attaches it again, so its layout is made anew, and the same elements can be
    // compared in the same order.
    top.MoveTo(ui.root());
    // An assertion, because later rounds build on this tree and would only repeat the failure.
    ASSERT_EQ(edited, rects()) << "round " << round;
  }
}

}  // namespace
}  // namespace Poker::UI
