/*
 * Plays the menu's click sound and runs its scale animations. Pulse scales both axes, while Unfold
 * and Fold change just the height and return their tween, so that a caller can kill it before
 * starting the opposite motion. The update callbacks keep a reference to the element, which
 * therefore has to outlive the motion.
 */
#include "screens/menu/MenuEffects.h"

#include "foundation/SoundManager.h"

namespace Poker::MenuEffects {
namespace {

constexpr auto kSwellTime = 250ms;
constexpr auto kUnfoldTime = 500ms;

std::function<void(double)> HeightScaleOf(UI::Element& element) {
  return [&element](double scale) { element.style().setScale({1, static_cast<float>(scale)}); };
}

}  // namespace

void Click() { SoundManager::Play(AudioClips::ButtonClick); }

void Pulse(UI::Element& element, float peak, Seconds delay, std::function<void()> onStart) {
  const auto setScale = [&element](double value) {
    const auto scale = static_cast<float>(value);
    element.style().setScale({scale, scale});
  };
  // Two yoyo loops make one swell: with a peak of 1.2 the scale goes from 1 to 1.2 in 250 ms and
  // back to 1 in the next 250 ms. An odd number of loops would leave the element enlarged.
  element.Animate({.from = 1,
                   .to = peak,
                   .duration = kSwellTime,
                   .delay = delay,
                   .loops = 2,
                   .loopType = LoopType::Yoyo,
                   .onStart = std::move(onStart),
                   .onUpdate = setScale});
}

Tween Unfold(UI::Element& element, std::function<void()> onStart, std::function<void()> onComplete) {
  return element.Animate({.from = 0,
                          .to = 1,
                          .duration = kUnfoldTime,
                          .ease = Ease::OutBounce,
                          .onStart = std::move(onStart),
                          .onUpdate = HeightScaleOf(element),
                          .onComplete = std::move(onComplete)});
}

Tween Fold(UI::Element& element, Seconds duration, std::function<void()> onComplete) {
  return element.Animate({.from = 1,
                          .to = 0,
                          .duration = duration,
                          .ease = Ease::InCubic,
                          .onUpdate = HeightScaleOf(element),
                          .onComplete = std::move(onComplete)});
}

}  // namespace Poker::MenuEffects
