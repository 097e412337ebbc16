/*
 * Checks that updating a draw list in place gives the same commands as painting the whole tree
 * into an empty one. The first test takes a panel through a chain of changes and compares the kept
 * list with a fresh one after each. A round consists of a change, an update, a painting and
 * finally Settle, which makes the present content the starting point of the next round. The last
 * test works on a bare DrawList and checks the record of edits that it keeps between two
 * settlings.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Painting.h"

namespace Poker::UI {
namespace {

class PaintingTest : public UiFixture {
 protected:
  // The tree painted from scratch, as no earlier painting could have left it.
  DrawList Fresh() {
    DrawList list;
    PaintTree(ui.panel().root(), {0, 0, ui.panel().size().x, ui.panel().size().y}, ui.panel().resources(), list);
    return list;
  }
};

TEST_F(PaintingTest, PaintingOnlyWhatChangedGivesTheListOfAFreshPainting) {
  Element& root = Show(R"(
    <Element class="table">
      <Element name="seat" class="seat">
        <Element name="ring" class="ring"/>
        <Label name="timer" class="timer" text="9"/>
      </Element>
      <Element name="clip" class="clip"><Element name="inner" class="inner"/></Element>
      <Label name="caption" class="caption" text="Call"/>
    </Element>)",
                       R"(
    .table { width: 400px; height: 400px; background-color: #123456; }
    .seat { position: absolute; left: 20px; top: 20px; width: 120px; height: 120px; }
    .ring { position: absolute; inset: 0; border-radius: 50%; border: 4px solid #f0c05a; }
    .timer { position: absolute; left: 90px; font-size: 20px; color: white; background-color: #000000; }
    .clip { position: absolute; left: 200px; top: 200px; width: 80px; height: 80px; overflow: hidden;
            border-radius: 12px; background-color: #204060; }
    .inner { width: 120px; height: 40px; background-color: #d6504a; }
    .caption { position: absolute; top: 300px; color: white; font-size: 24px; }
    .wide { width: 300px; }
  )");
  Element& ring = root.Get("ring");
  auto& timer = root.Get<Label>("timer");
  Element& inner = root.Get("inner");
  auto& caption = root.Get<Label>("caption");
  Element& seat = root.Get("seat");

  // This type hides the Step() function that other tests use to run a frame, so the loop below
  // calls the panel's Update() itself.
  struct Step {
    const char* name;
    std::function<void()> change;
    bool inPlace;  // Whether the list is edited rather than painted afresh.
  };
  // The order matters, as each step starts from what the previous ones left: the caption is
  // hidden, changed while hidden and then shown again, and the child removed is the one just
  // added. Turning, moving, resizing and new text are edited in place. Adding, removing, hiding or
  // showing an element that would be painted calls for a fresh painting.
  const Step steps[] = {
      {"a turn", [&] { ring.style().setRotate(30); }, true},
      {"another turn", [&] { ring.style().setRotate(60); }, true},
      {"a turn and new text", [&] { ring.style().setRotate(90), timer.setText("8"); }, true},
      {"a move within a clip",
       [&] {
         inner.setTranslation({-10, 5});
       },
       true},
      {"a parent and its child",
       [&] {
         seat.setTranslation({4, 0}), ring.style().setRotate(120);
       },
       true},
      {"one that goes", [&] { caption.setDisplayed(false); }, false},
      {"a change out of sight", [&] { caption.setText("Raise"); }, true},
      {"one that comes back", [&] { caption.setDisplayed(true); }, false},
      {"a new child", [&] { seat.Emplace("", "ring"); }, false},
      {"a child that goes", [&] { seat.children().back()->Remove(); }, false},
      {"a class that resizes", [&] { caption.EnableClass("wide", true); }, true},
      {"a clip scrolled out of view",
       [&] {
         root.Get("clip").setTranslation({400, 0});
       },
       true},
      {"a hidden one", [&] { seat.setVisible(false); }, false},
  };
  DrawList list;
  ui.panel().Paint(list);
  // Without this the list would still count as fresh in the first round, and its `inPlace` check
  // would fail.
  list.Settle();
  for (const Step& step : steps) {
    step.change();
    ui.panel().Update();
    ui.panel().Paint(list);
    // Equality alone would also hold if everything were painted afresh each time, hence the second
    // check on how the list came about.
    EXPECT_EQ(list, Fresh()) << step.name;
    EXPECT_EQ(!list.isFresh(), step.inPlace) << step.name;
    list.Settle();
  }
}

TEST_F(PaintingTest, AListPaintedByAnotherPanelOrChangedByHandIsPaintedAfresh) {
  Element& root =
      Show(R"(<Element name="box" class="box"/>)", ".box { width: 40px; height: 40px; background-color: #ff0000; }");
  DrawList list;
  ui.panel().Paint(list);
  list.Settle();
  // This box belongs to no element. An edit in place for the turned box would leave it in the
  // list, so the panel has to notice the foreign change and start over.
  list.Add(BoxShape{.rect = {0, 0, 10, 10}, .color = Color::Rgb(0x00ff00)});
  root.style().setRotate(10);
  ui.panel().Paint(list);
  EXPECT_TRUE(list.isFresh());
  EXPECT_EQ(list, Fresh());
}

TEST(DrawListTest, PaintingAfreshAfterEditsKeepsWhatTheListHeldWhenItWasSettled) {
  const auto box = [](float x) { return DrawCommand{BoxShape{.rect = {x, 0, 1, 1}}}; };
  DrawList list;
  for (const float x : {0.0F, 1.0F, 2.0F}) list.Add(BoxShape{.rect = {x, 0, 1, 1}});
  const std::vector<DrawCommand> settled = list.commands();
  list.Settle();

  std::vector<DrawCommand> first{box(10), box(11)};
  // The list goes from 0, 1, 2 to 0, 10, 11 here, and the next call makes it 0, 10, 20.
  list.Replace(1, first);
  std::vector<DrawCommand> second{box(20)};
  list.Replace(2, second);
  EXPECT_EQ(list.commands(), (std::vector{box(0), box(10), box(20)}));
  ASSERT_EQ(list.edits().size(), 2U);
  EXPECT_EQ(list.edits()[0].replaced, (std::vector{box(1), box(2)}));
  // An edit records what it overwrote at that moment, so this is the 11 of the first edit and not
  // the settled 2. Undone from last to first, the edits lead back to 0, 1, 2.
  EXPECT_EQ(list.edits()[1].replaced, (std::vector{box(11)}));

  list.Clear();
  EXPECT_TRUE(list.isFresh());
  // `before()` gives the content at the last Settle, not the 0, 10, 20 that the list held just
  // before it was cleared.
  EXPECT_EQ(list.before(), settled);
  list.Add(BoxShape{});
  list.Clear();  // Twice before it is settled: what it held then still counts.
  EXPECT_EQ(list.before(), settled);

  std::vector<DrawCommand> past{box(1), box(2)};
  // The list was cleared and is empty, so even position 0 has no two commands to replace.
  EXPECT_THROW(list.Replace(0, past), std::out_of_range);
}

}  // namespace
}  // namespace Poker::UI
