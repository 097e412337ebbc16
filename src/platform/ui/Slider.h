// A horizontal slider over whole numbers. The thumb follows the finger from wherever on the slider it lands.
#pragma once

#include "platform/ui/Element.h"

namespace Poker::UI {

// Sends `ChangeEvent<int>`.
class Slider : public Element {
 public:
  Slider();

  int value() const { return _value; }
  // Clamps to the range, and sends the change event when the value changes.
  void setValue(int value);
  void SetValueWithoutNotify(int value);

  // Moving an end of the range clamps the value as `setValue` does. While the ends are crossed the value is the low
  // one.
  int lowValue() const { return _lowValue; }
  void setLowValue(int lowValue);
  int highValue() const { return _highValue; }
  void setHighValue(int highValue);

  // With a page size above 0, a tap beside the thumb moves the value one page toward it and not all the way.
  int pageSize() const { return _pageSize; }
  void setPageSize(int pageSize) { _pageSize = pageSize; }

  // Where the middle of the thumb is at `value`, in the panel's coordinates.
  Vec2 PositionOf(int value) const;

  void ApplyAttributes(const Attributes& attributes) override;

 private:
  void Press(PointerDownEvent& event);
  void Drag(PointerMoveEvent& event);
  void Release(PointerUpEvent& event);
  float FractionOf(int value) const;
  int ValueAt(Vec2 position) const;

  Element& _track;
  Element& _fill;
  Element& _thumb;
  int _value = 0;
  int _lowValue = 0;
  int _highValue = 10;
  int _pageSize = 0;
  Vec2 _pressPosition;
  bool _following = false;
};

}  // namespace Poker::UI
