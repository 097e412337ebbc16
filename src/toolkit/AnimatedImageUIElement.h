// A flip-book: shows the frames of an animation as its background image, whatever the time scale.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Element.h"

namespace Poker {

struct SpriteAnimationData;

class AnimatedImageUIElement : public UI::Element {
 public:
  void Init(const SpriteAnimationData& spriteAnimationData);

  // Shows the element, plays the frames `loops` times (-1 without end) and hides it. Ignored while it plays.
  void Play(int loops);
  void Stop();

  // With `reArrangeRects` a hidden element also gives up its place in the layout.
  void ToggleVisibility(bool show, bool reArrangeRects);
  void UpdateSprite();
  void ResetFrame();

 private:
  static constexpr int kNoFrame = -1;

  std::vector<std::string> _sprites;
  int _currentFrame = 0;
  int _lastFrame = kNoFrame;
  Seconds _timePerFrame{};
  Tween _valueAnimation;
};

}  // namespace Poker
