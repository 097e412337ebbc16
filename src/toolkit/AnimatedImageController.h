// Lets a scene drive one flip-book of a layout, which it loads with the theme's win animation.
#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "toolkit/AnimatedImageUIElement.h"

namespace Poker {

class AnimatedImageController : public Component {
 public:
  // `rootElement` must hold an `AnimatedImageUIElement` of that name.
  AnimatedImageController(UI::Element& rootElement, const std::string& animatedImageName);

  void Play();
  void PlayOnce();
  void Stop();
  void Show();
  void Hide();

 protected:
  void OnCreate() override;

 private:
  Handle<AnimatedImageUIElement> _spriteAnimator;
};

}  // namespace Poker
