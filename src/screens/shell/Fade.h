// Fades one element in and out of the layout. A fade that is started stops the one under way.
#pragma once

#include <functional>

#include "platform/ui/Element.h"

namespace Poker {

class Fade {
 public:
  explicit Fade(UI::Element& element) : _element(element) {}

  // Either one is immediate when the element is already in that state, or `time` is not positive.
  void In(Seconds time, std::function<void()> onComplete);
  void Out(Seconds time, std::function<void()> onComplete);

  // Also true while it fades out.
  bool isVisible() const { return _element.visible(); }

 private:
  void Run(double from, double to, Seconds time, std::function<void()> onComplete);
  void SetShown(bool shown);

  UI::Element& _element;
  Tween _tween;
};

}  // namespace Poker
