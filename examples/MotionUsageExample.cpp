#include "examples/MotionUsageExample.h"

#include <fmt/core.h>

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Label.h"
#include "toolkit/AnimatedImageController.h"
#include "toolkit/ResourceUrls.h"
#include "toolkit/SpriteAnimator.h"
#include "toolkit/TexturedElement.h"
#include "toolkit/TimerElapsed.h"

namespace Poker::Examples {
namespace {

constexpr Seconds kCountdown = 90s;

SpriteAnimator::SpriteSheet DefaultSheet() {
  constexpr int kFrameCount = 12;
  SpriteAnimator::SpriteSheet sheet;
  for (int i = 0; i < kFrameCount; ++i)
    sheet.push_back(fmt::format("{}/frame-{}", ResourceUrls::kDefaultSpriteSheet, i));
  return sheet;
}

}  // namespace

void MotionUsageExample::OnCreate() {
  _page.Get<SpriteAnimator>("Forward").Play(DefaultSheet(), {.fps = 20});
  _page.Get<SpriteAnimator>("Backward").Play(DefaultSheet(), {.fps = 8, .playBackward = true});
  _page.Get("Quad").Emplace<TexturedElement>(DefaultSheet().front()).AddClass("sprite");
  sceneObject().Add<AnimatedImageController>(_page, "FlipBook").Play();

  auto& timer = sceneObject().Add<TimerElapsed>();
  _page.Get("PauseButton").OnClick([&timer] { timer.Pause(); });
  _page.Get("ResumeButton").OnClick([&timer] { timer.Resume(); });
  StartCountdown(timer);
}

void MotionUsageExample::StartCountdown(TimerElapsed& timer) {
  const auto show = [&label = _page.Get<UI::Label>("Countdown")](float minutes, float seconds) {
    label.setText(fmt::format("{:.0f}:{:02.0f}", minutes, seconds));
  };
  TimerElapsed::WaitTimer(timer, kCountdown, show, [this, &timer] { StartCountdown(timer); });
}

}  // namespace Poker::Examples
