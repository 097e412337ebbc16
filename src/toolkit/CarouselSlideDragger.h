// Turns a swipe on one item of a carousel into a slide, for as long as it lives: a release to the left of the press
// goes to the previous item, any other (a tap too) to the next.
#pragma once

#include <array>

#include "platform/ui/Element.h"

namespace Poker {

class Carousel;

class CarouselSlideDragger {
 public:
  CarouselSlideDragger(Carousel& carousel, UI::Element& item);
  CarouselSlideDragger(const CarouselSlideDragger&) = delete;
  CarouselSlideDragger& operator=(const CarouselSlideDragger&) = delete;
  ~CarouselSlideDragger();

 private:
  void OnPointerDown(UI::PointerEvent& event);
  void OnPointerUp(UI::PointerEvent& event);

  Carousel& _carousel;
  Handle<UI::Element> _target;
  UI::Vec2 _pointerStartPosition;
  std::array<UI::HandlerId, 3> _handlers;
};

}  // namespace Poker
