/*
 * Checks the carousel through its buttons, gestures and auto-play on the stepped clock. ShowItems
 * builds one with blank items and notes the index of each slide as it starts and ends, so the
 * tests can compare whole sequences. A slide takes time, so a test has to advance the clock before
 * it looks at the item in view.
 */
#include "toolkit/Carousel.h"

#include "ToolkitTest.h"

namespace Poker::Testing {
namespace {

using ::testing::ElementsAre;

class CarouselTest : public ToolkitTest {
 protected:
  Carousel& ShowItems(int count) {
    std::string items;
    for (int i = 0; i < count; ++i) items += "<Element/>";
    auto& carousel = Show<Carousel>(R"(<Carousel style="width: 560px">)" + items + "</Carousel>");
    _subscriptions += carousel.onStartSlideShow.Subscribe([this](int index) { started.push_back(index); });
    _subscriptions += carousel.onEndSlideShow.Subscribe([this](int index) { ended.push_back(index); });
    return carousel;
  }

  void Press(const char* button) {
    ui.Tap(button);
    // Long enough for a slide to finish, so that the next press isn't ignored.
    Advance(0.25s);
  }

  bool IsInactive(const char* button) { return ui.Get(button).HasClass("c-button-inactive"); }

  void ExpectInView(Carousel& carousel, int index) {
    // The bounds must match exactly, because an item left a fraction off its place would show a
    // strip of its neighbour.
    EXPECT_EQ(carousel.child(index).worldBounds(), ui.Get("c_slideview").worldBounds());
    for (int i = 0; i < std::ssize(carousel.itemList()); ++i) {
      EXPECT_EQ(carousel.child(i).visible(), i == index);
      EXPECT_EQ(ui.Get("bullet_" + std::to_string(i)).HasClass("c-bullet-active"), i == index);
    }
  }

  std::vector<int> started;
  std::vector<int> ended;

 private:
  // Declared after the vectors that its callbacks write to, and therefore destroyed before them.
  Subscriptions _subscriptions;
};

TEST_F(CarouselTest, ASlideEndsWithItsItemExactlyInViewAndTheButtonsMarkTheEnds) {
  Carousel& carousel = ShowItems(3);
  EXPECT_TRUE(IsInactive("c_button_left"));
  Press("c_button_right");
  ExpectInView(carousel, 1);
  EXPECT_FALSE(IsInactive("c_button_left") || IsInactive("c_button_right"));
  Press("c_button_right");
  // Pressing on at the last item starts no slide, which is why index 2 appears once in `started`.
  Press("c_button_right");
  ExpectInView(carousel, 2);
  EXPECT_TRUE(IsInactive("c_button_right"));
  Press("c_button_left");
  ExpectInView(carousel, 1);
  EXPECT_FALSE(IsInactive("c_button_right"));
  EXPECT_THAT(started, ElementsAre(1, 2, 1));
  EXPECT_EQ(ended, started);

  carousel.setVisible(false);
  EXPECT_FALSE(carousel.child(1).visible());
}

TEST_F(CarouselTest, IgnoresClicksDuringASlideAndIndicesOutOfRange) {
  Carousel& carousel = ShowItems(3);
  // No time passes after this tap, so the press that follows falls into the slide.
  ui.Tap("c_button_right");
  Press("c_button_right");
  // Both indices lie just outside 0 to 2. They are ignored, not clamped, which would have led to
  // item 0 or 2.
  carousel.setCurrentItemIndex(-1);
  carousel.setCurrentItemIndex(3);
  EXPECT_EQ(carousel.currentItemIndex(), 1);
}

TEST_F(CarouselTest, AutoPlayRunsBackAndForthAndWaitsAfreshAfterAManualSlide) {
  Carousel& carousel = ShowItems(3);
  carousel.InitAutoPlay();
  Advance(4s);
  Press("c_button_right");
  // Auto-play waits about five seconds. Counted from InitAutoPlay, the wait would have run out in
  // this stretch, so the manual slide must have started it afresh.
  Advance(4.9s);
  EXPECT_THAT(started, ElementsAre(1));
  Advance(17s);
  carousel.StopAutoPlay();
  Advance(10s);
  EXPECT_THAT(ended, ElementsAre(1, 2, 1, 0, 1));
}

TEST_F(CarouselTest, ASingleItemStaysInViewWhileItPlays) {
  Carousel& carousel = ShowItems(1);
  carousel.InitAutoPlay();
  Advance(11s);
  // A lone item slides to itself, with both events, and stays where it is.
  EXPECT_THAT(ended, ElementsAre(0, 0));
  ExpectInView(carousel, 0);
}

TEST_F(CarouselTest, ATapGoesOnAndALeftwardSwipeGoesBack) {
  ShowItems(3).InitSlideDragging();
  const UI::Vec2 center = ui.Get("c_slideview").worldBounds().center();
  // The tap comes first because from item 0 there is nothing to go back to.
  ui.TapAt(center);
  Advance(0.3s);
  ui.Drag(center, center - UI::Vec2{250, 0});
  Advance(0.3s);
  EXPECT_THAT(ended, ElementsAre(1, 0));
}

TEST_F(CarouselTest, JoiningAPanelAgainGivesBulletsOnlyToNewItems) {
  Carousel& carousel = ShowItems(2);
  carousel.Emplace();
  ui.Show(carousel.Detach());
  // Two items keep their bullets and the new one gets its own. Making all of them again would give
  // five.
  EXPECT_EQ(ui.Get("c_bullet_container").childCount(), 3U);
  carousel.child(2).Remove();
  // Called by the test after it has taken the item out, so that the bullet goes too.
  carousel.OnItemRemoved();
  Press("c_button_right");
  EXPECT_EQ(ui.Get("c_bullet_container").childCount(), 2U);
}

}  // namespace
}  // namespace Poker::Testing
