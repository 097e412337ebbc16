/*
 * Plays sprite sheets through the sprite animator and the flip book on the stepped clock, and
 * checks which image shows at which moment. The animator's callbacks write into one string,
 * `story`, so a single comparison covers the order of start, frames and completion. Tests with
 * several plays empty it in between with std::exchange.
 */
#include "ToolkitTest.h"
#include "foundation/Facade.h"
#include "toolkit/AnimatedImageController.h"
#include "toolkit/SpriteAnimator.h"

namespace Poker::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> Frames(int count) {
  std::vector<std::string> frames;
  for (int i = 0; i < count; ++i) frames.push_back("Images/default-spritesheet/frame-" + std::to_string(i));
  return frames;
}

class SpriteAnimatorTest : public ToolkitTest {
 protected:
  // Notes the start, every frame and the completion in `story`.
  SpriteAnimator::PlayOptions Told(SpriteAnimator::PlayOptions options) {
    options.callbackOnStart = [this] { story += "start "; };
    // Indices are joined without a separator, so a story is readable for sheets of up to ten
    // frames.
    options.callbackOnFrameUpdate = [this](UI::Element&, int index, std::int64_t) { story += std::to_string(index); };
    // Records whether the animator still counts as playing inside the callback. The expected
    // stories differ here: a forward play completes before it stops, a backward one after.
    options.callbackOnComplete = [this] { story += animator.isPlaying() ? " done, then stop" : " stop, then done"; };
    return options;
  }

  const std::string& OnShow() { return animator.spriteBox().resolvedStyle().backgroundImage; }

  SpriteAnimator& animator = Show<SpriteAnimator>("<QEVUIToolkitUtilities.Animation.SpriteAnimator/>");
  std::string story;
};

TEST_F(SpriteAnimatorTest, PlaysOnceInEitherDirectionAndRestsOnFrameOne) {
  animator.Play(Frames(5), Told({.fps = 10, .delay = 200ms, .loopAnimation = false}));
  // At 10 frames per second a frame comes at the end of its 100 ms. After the delay of 200 ms they
  // fall at 300, 400 and 500 ms, which makes three by 550 ms.
  Advance(550ms);
  EXPECT_EQ(story, "start 012");
  EXPECT_EQ(OnShow(), Frames(5)[2]);
  Advance(1s);
  EXPECT_EQ(std::exchange(story, ""), "start 01234 done, then stop");
  // A finished forward play rests on the image with index 1, not on the last one it reported.
  EXPECT_EQ(OnShow(), Frames(5)[1]);

  // Without a sheet of its own, Play uses the one from the previous call.
  animator.Play(Told({.loopAnimation = false, .playBackward = true}));
  Advance(1s);
  EXPECT_EQ(story, "start 43210 stop, then done");
}

TEST_F(SpriteAnimatorTest, LoopsAtAClampedRateUntilStopped) {
  animator.Play(Frames(3), Told({.fps = 0, .playBackward = true}));
  // A rate of 0 runs as one frame per second, so five frames have come after 5.5 s.
  Advance(5.5s);
  animator.Stop();
  Advance(2s);
  EXPECT_EQ(std::exchange(story, ""), "start 21021");

  animator.Play(Told({.fps = 120}));
  // A rate of 120 runs as 60. Six frames take 100 ms and the seventh is due at about 117 ms, just
  // after this point.
  Advance(115ms);
  EXPECT_EQ(story, "start 012012");
}

TEST_F(SpriteAnimatorTest, AdvancesPastAFrameThatIsAlreadyOnShow) {
  animator.Play(Frames(2), {.loopAnimation = false});
  Advance(1s);
  // The forward play came to rest on index 1, which is also where the backward one begins. That
  // frame changes no image but must still be reported.
  animator.Play(Told({.loopAnimation = false, .playBackward = true}));
  Advance(1s);
  EXPECT_EQ(std::exchange(story, ""), "start 10 stop, then done");

  animator.Play({Frames(1)[0], Frames(1)[0], Frames(1)[0]}, Told({.loopAnimation = false}));
  Advance(1s);
  EXPECT_EQ(story, "start 012 done, then stop");
}

TEST_F(SpriteAnimatorTest, APlayStoppedDuringItsDelayNeverStarts) {
  animator.Play(Frames(3), Told({.delay = 100ms}));
  animator.Stop();
  // This play has no callbacks, so an empty story shows that the delayed start of the stopped one
  // did not fire after all.
  animator.Play(Frames(3), {});
  Advance(1s);
  EXPECT_EQ(story, "");
  EXPECT_TRUE(animator.isPlaying());
}

TEST_F(SpriteAnimatorTest, OnlyAMissingHeldSheetIsAnError) {
  log.clear();
  animator.Play({}, {});
  EXPECT_THAT(log, IsEmpty());
  animator.Play();
  EXPECT_THAT(log, ElementsAre("SpriteAnimator: sprite sheet reference was missing."));
}

using FlipBookTest = ToolkitTest;

TEST_F(FlipBookTest, PlaysEveryFrameWhateverTheTimeScaleAndThenHides) {
  auto& book = Show<AnimatedImageUIElement>("<AnimatedImageUIElement/>");
  book.Init({Frames(10), 20});
  // With the time scale at zero the book can advance on unscaled time alone.
  Clock::setTimeScale(0);
  std::vector<std::string> seen;
  // Ten frames at 20 per second last 500 ms. These 49 steps reach 490 ms, and the fiftieth step
  // below hides the book.
  for (int frame = 0; frame < 49; ++frame) {
    // Play is called again before each step, and must not restart a run that is under way.
    book.Play(1);
    Step(10ms);
    if (seen.empty() || seen.back() != book.resolvedStyle().backgroundImage) {
      seen.push_back(book.resolvedStyle().backgroundImage);
    }
  }
  EXPECT_EQ(seen, Frames(10));
  EXPECT_TRUE(book.visible());
  Step(10ms);
  EXPECT_FALSE(book.visible());
}

TEST_F(FlipBookTest, TheControllerLoopsTheWinAnimation) {
  auto& book = Show<AnimatedImageUIElement>(R"(<AnimatedImageUIElement name="win"/>)");
  // The test gives the book no sprites itself. The controller finds it by name under the root and
  // supplies them.
  scene().Add<AnimatedImageController>(ui.root(), "win").Play();
  Advance(10s);
  EXPECT_TRUE(book.visible());
  EXPECT_THAT(Facade::assetCollection()->winAnimation.sprites, Contains(book.resolvedStyle().backgroundImage));
}

}  // namespace
}  // namespace Poker::Testing
