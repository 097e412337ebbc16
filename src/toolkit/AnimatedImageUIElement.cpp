/*
 * Plays a list of images by running a tween over the frame index. Init stores the frames and their
 * timing, Play starts the tween, and each update rounds its value to a frame and swaps the
 * background if that frame is new. Init has to come before Play, which ignores an empty list.
 */
#include "toolkit/AnimatedImageUIElement.h"

#include <cmath>

#include "foundation/AssetsCollection.h"

namespace Poker {

void AnimatedImageUIElement::Init(const SpriteAnimationData& spriteAnimationData) {
  _sprites = spriteAnimationData.sprites;
  _currentFrame = 0;
  // 25 frames a second give 0.04 s each; a rate of zero or less gives 0 instead of a division by
  // it.
  _timePerFrame = Seconds(spriteAnimationData.frameRate > 0 ? 1.0 / spriteAnimationData.frameRate : 0);
}

void AnimatedImageUIElement::Play(int loops) {
  if (_valueAnimation.isPlaying() || _sprites.empty()) return;
  Stop();
  ToggleVisibility(true, false);
  // Without this, the last frame of the play before would show until the tween's first update.
  UpdateSprite();
  const auto frameCount = static_cast<double>(_sprites.size());
  const auto showFrame = [this](double frame) {
    _currentFrame = static_cast<int>(std::lround(frame));
    UpdateSprite();
  };
  // Hiding belongs to the natural end only; a call to Stop from outside leaves the element
  // visible.
  const auto finish = [this] {
    Stop();
    ToggleVisibility(false, false);
  };
  _valueAnimation = Tween::Start(lifetime(), {.to = frameCount - 1,
                                              .duration = _timePerFrame * frameCount,
                                              .ease = Ease::Linear,
                                              .loops = loops,
                                              .timeBase = TimeBase::Unscaled,
                                              .onUpdate = showFrame,
                                              .onComplete = finish});
}

void AnimatedImageUIElement::Stop() {
  _valueAnimation.Kill();
  ResetFrame();
}

void AnimatedImageUIElement::ToggleVisibility(bool show, bool reArrangeRects) {
  if (reArrangeRects) {
    setDisplayed(show);
  } else {
    setVisible(show);
  }
}

void AnimatedImageUIElement::UpdateSprite() {
  if (_currentFrame == _lastFrame || _currentFrame >= std::ssize(_sprites)) return;
  _lastFrame = _currentFrame;
  style().setBackgroundImage(_sprites[_currentFrame]);
}

void AnimatedImageUIElement::ResetFrame() {
  // No frame has this index, so the next UpdateSprite sets the image even for frame 0.
  _lastFrame = kNoFrame;
  _currentFrame = 0;
}

}  // namespace Poker
