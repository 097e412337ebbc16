// A gradient as a small texture that is stretched over the box it fills.
#pragma once

#include <memory>

#include "platform/device/BitmapCache.h"
#include "platform/ui/DrawList.h"

namespace Poker::Device {

struct GradientTexture {
  GradientTexture(const UI::Gradient& gradient, const UI::Rect& box, BitmapCache& cache);

  std::shared_ptr<const Bitmap> bitmap;
  UI::Transform toUv;  // From a point of the box to its place in the texture.
};

}  // namespace Poker::Device
