// Draws a frame without a GPU. SDL's own software renderer snaps vertices to whole pixels and does not filter
// textures, which would undo the anti-aliasing; this one follows a GPU's rules, so both give the same picture.
#pragma once

#include "platform/device/Frame.h"

namespace Poker::Device {

// Repaints `area` of `target`, from the frame's background up.
void Rasterize(const Frame& frame, const UI::Rect& area, Bitmap& target);

}  // namespace Poker::Device
