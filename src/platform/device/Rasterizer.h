// Draws a frame without a GPU. SDL's own software renderer snaps vertices to whole pixels and does not filter
// textures, which would undo the anti-aliasing; this one follows a GPU's rules, so both give the same picture.
#pragma once

#include <limits>

#include "platform/device/Frame.h"

namespace Poker::Device {

// Repaints `area` of `target` with the pieces from `firstPiece` up to `endPiece`, on the frame's background when they
// start from the first. Pieces that lie outside the area are passed over whole.
void Rasterize(const Frame& frame, const UI::Rect& area, Bitmap& target, std::size_t firstPiece = 0,
               std::size_t endPiece = std::numeric_limits<std::size_t>::max());

}  // namespace Poker::Device
