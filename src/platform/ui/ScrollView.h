// A window onto content that is longer than it, moved by drag, fling and wheel. A drag that starts on a button scrolls
// and does not click.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/runtime/Timer.h"
#include "platform/ui/Element.h"

namespace Poker::UI {

enum class ScrollDirection : std::uint8_t { Vertical, Horizontal };

// Children added to it go into its content container.
class ScrollView : public Element {
 public:
  ScrollView();

  Element& contentContainer() override { return _content; }

  ScrollDirection direction() const { return _direction; }
  void setDirection(ScrollDirection direction);

  // How far the content is scrolled: from 0 to `maxScrollOffset`, and beyond them while it is stretched.
  float scrollOffset() const { return _offset; }
  // Clamps to the range and stops a fling.
  void setScrollOffset(float offset);
  float maxScrollOffset() const;

  // Scrolls as little as brings `descendant` into view. While the view is not displayed this waits until it is.
  void ScrollTo(Element& descendant);

  // Whether the content can be pulled past its ends, to spring back.
  bool elastic() const { return _elastic; }
  void setElastic(bool elastic) { _elastic = elastic; }
  // The share of a fling's speed that is left after one second.
  float decelerationRate() const { return _decelerationRate; }
  void setDecelerationRate(float rate) { _decelerationRate = rate; }
  // The time constant of the spring back, in seconds.
  float elasticity() const { return _elasticity; }
  void setElasticity(float elasticity) { _elasticity = elasticity; }

  void ApplyAttributes(const Attributes& attributes) override;

 private:
  struct Gesture {
    Vec2 start{};
    std::uint64_t press = 0;
    bool dragging = false;
    float lastPosition = 0;
    float sampledPosition = 0;
    Duration sampleTime{};
  };

  void Press(PointerDownEvent& event);
  void Drag(PointerMoveEvent& event);
  bool WantsDrag(Vec2 moved) const;
  bool CanScrollBy(float distance) const;
  void BeginDrag(Vec2 position);
  void Release();
  void Wheel(WheelEvent& event);
  void Coast();
  void FitToContent();
  void MoveByUser(float offset);
  void MoveContent(float offset);
  void ShowThumb();
  float Along(Vec2 vector) const;
  Vec2 Toward(float distance) const;
  float Overshoot() const;

  Element& _content;
  Element& _thumb;
  ScrollDirection _direction = ScrollDirection::Vertical;
  bool _elastic = true;
  float _decelerationRate = 0.135F;
  float _elasticity = 0.1F;
  float _offset = 0;
  float _velocity = 0;
  std::optional<Gesture> _gesture;
  Handle<Element> _awaited;  // What to scroll to once there is a layout.
  Tween _coasting;
  Timer _thumbFade;
};

}  // namespace Poker::UI
