// Draws a frame without a GPU. SDL's own software renderer snaps vertices to whole pixels and does not filter
// textures, which would undo the anti-aliasing; this one follows a GPU's rules, so both give the same picture.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/device/Frame.h"

namespace Poker::Device {

// Repaints `area` of `target` with the pieces from `firstPiece` up to `endPiece`, on the frame's background when they
// start from the first. Pieces that lie outside the area are passed over whole.
void Rasterize(const Frame& frame, const UI::Rect& area, Bitmap& target, std::size_t firstPiece = 0,
               std::size_t endPiece = std::numeric_limits<std::size_t>::max());

// What pieces lay over an area of a picture, as the writes that rasterising them there makes: each a pixel and the
// colour laid over it. A write's colour does not depend on the pixel beneath, so laying the writes over other pixels,
// one pixel's in the order that they came, gives what rasterising the same pieces over those pixels would.
class Overlay {
 public:
  struct Write {
    std::uint32_t index;  // Of the pixel in the picture.
    Pixel color;
  };

  Overlay() = default;
  // Of the pieces from `firstPiece` up to `endPiece`, over `area` of a picture of `size`.
  Overlay(const Frame& frame, const UI::Rect& area, PixelSize size, std::size_t firstPiece,
          std::size_t endPiece = std::numeric_limits<std::size_t>::max());

  const UI::Rect& area() const { return _area; }
  // Lays the writes within `area` over `target`, a picture of the size that the overlay was made for.
  void LayOver(const UI::Rect& area, Bitmap& target) const;

 private:
  UI::Rect _area{};
  int _width = 0;
  std::vector<Write> _writes;      // By pixel.
  std::vector<std::size_t> _rows;  // Where the writes of each row of the area start, and where the last ends.
};

}  // namespace Poker::Device
