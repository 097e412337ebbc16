/*
 * Plays tweens over chosen frame lengths and compares the values they report and how often they
 * complete. Record ties each tween to the fixture's lifetime and forces a linear ease, so the
 * expected values follow from time alone; the curves are checked separately through Evaluate.
 */
#include "platform/runtime/Tween.h"

#include <gmock/gmock.h>

#include "support/RuntimeTest.h"

namespace Poker {
namespace {

using ::testing::ElementsAre;

class TweenTest : public Testing::RuntimeTest {
 protected:
  Tween Record(TweenOptions options) {
    options.ease = Ease::Linear;
    options.onUpdate = [this](double value) { values.push_back(value); };
    options.onComplete = [this] { ++completions; };
    return Tween::Start(owner, std::move(options));
  }

  std::vector<double> values;
  int completions = 0;
  Lifetime owner;
};

TEST_F(TweenTest, RunsBackAndForthAfterItsDelay) {
  Record({.to = 10, .duration = 1s, .delay = 1s, .loops = 2, .loopType = LoopType::Yoyo});
  // The delay takes the first second, so the frames at 1, 1.5, 2, 2.5 and 3 s give 0, 5, 10, 5 and
  // 0. The last two frames add nothing.
  for (int i = 0; i < 8; ++i) Step(500ms);
  EXPECT_THAT(values, ElementsAre(0, 5, 10, 5, 0));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsExactlyAndOnceHoweverLongTheFrame) {
  // A distance of 20 at speed 10 takes two seconds: 20 after the first, then exactly 10 however
  // far the frame overshoots.
  Record({.from = 30, .to = 10, .speed = 10});
  Step(1s);
  Step(1h);
  Step(1h);
  EXPECT_THAT(values, ElementsAre(20, 10));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StopsWithoutCompletingWhenKilledOrOrphaned) {
  Tween killed = Record({.duration = 1s});
  const Tween endless = Record({.duration = 1s, .loops = TweenOptions::kForever});
  killed.Kill();
  // A hundred whole loops and a half leave the endless tween at 0.5, while the killed one reports
  // nothing.
  Step(100500ms);
  owner.Cancel();
  Step(1s);
  EXPECT_THAT(values, ElementsAre(0.5));
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(endless.isPlaying());
}

TEST(EasingTest, CurvesHaveTheirTextbookValues) {
  const std::vector<std::tuple<Ease, double, double>> cases{
      {Ease::OutQuad, 0.5, 0.75},        {Ease::InCubic, 0.5, 0.125},      {Ease::OutSine, 0.5, 0.707107},
      {Ease::InOutCirc, 0.25, 0.066987}, {Ease::OutBack, 0.5, 1.087698},   {Ease::OutBounce, 0.2, 0.3025},
      {Ease::OutBounce, 0.5, 0.765625},  {Ease::OutBounce, 0.95, 0.984531}};
  for (const auto& [ease, progress, expected] : cases) EXPECT_NEAR(Evaluate(ease, progress), expected, 1e-6);
}

TEST_F(TweenTest, WhatAFinishedTweenReleasesMayStartOthers) {
  constexpr int kSuccessors = 40;
  int completed = 0;
  const auto startSuccessors = [&completed](void*) {
    for (int i = 0; i < kSuccessors; ++i) Tween::Start({}, {.duration = 1s, .onComplete = [&] { ++completed; }});
  };
  // The deleter starts the successors while the finished tween's callback is being released. It
  // runs even though the pointer is null, because a shared_ptr built with a deleter owns a null
  // pointer too.
  Tween::Start({}, {.duration = 1s, .onComplete = [held = std::shared_ptr<void>(nullptr, startSuccessors)] {}});
  Advance(1s);
  Advance(1s);
  EXPECT_EQ(completed, kSuccessors);
}

}  // namespace
}  // namespace Poker
