// Follows the mouse or finger from press to release: what it hits, what looks pressed, and what gets the click.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/Cancellation.h"
#include "platform/ui/Element.h"

namespace Poker::UI {

// The topmost element in `element`'s subtree that takes pointer events at `point`, given in its parent's coordinates.
Element* HitTest(Element& element, Vec2 point);

// The element itself, or its nearest ancestor that is not disabled.
Element* NearestEnabled(Element* element);

// Each `hit` is the element under the pointer, if any.
class Pointer {
 public:
  void Down(Element* hit, Vec2 position);
  void Move(Element* hit, Vec2 position);
  void Up(Element* hit, Vec2 position);
  void Cancel();
  bool isDown() const { return _down; }
  // Tells one press from the next.
  std::uint64_t pressNumber() const { return _pressNumber; }

  Element* captor() const { return _captor.get(); }
  void Capture(Element& element);
  void Release() { _captor = {}; }

  // Turns the press into a drag of `element`: nothing looks pressed any more, and no click follows.
  void TakeOver(Element& element);

 private:
  template <class E>
  void Send(Element* target) const;
  Element* TargetFor(Element* hit) const;
  void ShowPressed(Element* innermost);
  void CancelPress();
  void EndPress();

  bool _down = false;
  std::uint64_t _pressNumber = 0;
  Vec2 _position;
  Handle<Element> _pressTarget;  // Empty when the press can no longer become a click.
  Handle<Element> _captor;
  std::vector<Handle<Element>> _shownPressed;
};

}  // namespace Poker::UI
