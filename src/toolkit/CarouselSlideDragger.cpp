/*
 * Registers three pointer handlers on the item and removes them again on destruction, since they
 * capture this object.
 */
#include "toolkit/CarouselSlideDragger.h"

#include "toolkit/Carousel.h"

namespace Poker {

CarouselSlideDragger::CarouselSlideDragger(Carousel& carousel, UI::Element& item)
    : _carousel(carousel),
      _target(&item),
      _handlers{item.On<UI::PointerDownEvent>([this](UI::PointerEvent& event) { OnPointerDown(event); }),
                item.On<UI::PointerMoveEvent>([](UI::PointerEvent& event) { event.StopPropagation(); }),
                item.On<UI::PointerUpEvent>([this](UI::PointerEvent& event) { OnPointerUp(event); })} {}

CarouselSlideDragger::~CarouselSlideDragger() {
  // The handle tests false once the item is gone, and there is then nothing to unhook.
  if (!_target) return;
  for (const UI::HandlerId handler : _handlers) _target->Off(handler);
}

void CarouselSlideDragger::OnPointerDown(UI::PointerEvent& event) {
  _pointerStartPosition = event.position;
  // With the capture, a release outside the item still arrives here.
  event.currentTarget->CapturePointer();
  event.StopPropagation();
}

void CarouselSlideDragger::OnPointerUp(UI::PointerEvent& event) {
  // Without a captured press there is no start position to compare with.
  if (!event.currentTarget->hasPointerCapture()) return;
  if (event.position.x < _pointerStartPosition.x) {
    _carousel.OnLeftClicked();
  } else {
    _carousel.OnRightClicked();
  }
  event.StopPropagation();
  event.currentTarget->ReleasePointer();
}

}  // namespace Poker
