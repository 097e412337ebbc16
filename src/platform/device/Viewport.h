// Where the portrait canvas lies in a window or picture. The canvas keeps its width in layout units: a taller screen
// gives it more height, and a wider one leaves a bar on each side.
#pragma once

#include <algorithm>

#include "platform/ui/Geometry.h"

namespace Poker::Device {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

class Viewport {
 public:
  static constexpr UI::Vec2 kSmallestCanvas{720, 1280};

  explicit Viewport(PixelSize screen) : _screen{std::max(1, screen.width), std::max(1, screen.height)} {
    const auto width = static_cast<float>(_screen.width);
    const auto height = static_cast<float>(_screen.height);
    const float canvasWidth = std::clamp(std::floor(height * kSmallestCanvas.x / kSmallestCanvas.y), 1.0F, width);
    _area = {std::floor((width - canvasWidth) / 2), 0, canvasWidth, height};
  }

  PixelSize screen() const { return _screen; }
  // The pixels that the canvas covers.
  const UI::Rect& area() const { return _area; }
  float pixelsPerUnit() const { return _area.width / kSmallestCanvas.x; }
  // In layout units.
  UI::Vec2 canvasSize() const { return {kSmallestCanvas.x, _area.height / pixelsPerUnit()}; }

  UI::Transform toPixels() const { return {pixelsPerUnit(), 0, 0, pixelsPerUnit(), _area.x, _area.y}; }
  UI::Vec2 ToCanvas(UI::Vec2 pixel) const { return (pixel - _area.position()) / pixelsPerUnit(); }

 private:
  PixelSize _screen;
  UI::Rect _area;
};

}  // namespace Poker::Device
