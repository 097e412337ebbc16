// Drives three carousels: all can be swiped, and two play by themselves and animate the item that arrives.
#pragma once

#include "platform/runtime/Component.h"
#include "toolkit/Carousel.h"

namespace Poker::Examples {

class CarouselUsageExample final : public Component {
 public:
  explicit CarouselUsageExample(UI::Element& page);

 private:
  void OnCreate() override;

  void RotateSlideItemsOnStart(int index);
  void AnimateSlideItemsOnEnd(int index);
  void ScaleDownSlideItemOnStart(int index);
  void AnimateSlideItemOnEnd(int index);

  Carousel& _icons;
  Carousel& _iconsAndText;
  Carousel& _help;
  Subscriptions _subscriptions;
};

}  // namespace Poker::Examples
