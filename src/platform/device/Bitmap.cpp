#include "platform/device/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/device/Sdl.h"

namespace Poker::Device {

Pixel ToPixel(UI::Color color) {
  const float alpha = std::clamp(color.a, 0.0F, 1.0F);
  const auto channel = [alpha](float value) {
    // Adding and taking away 2^23 rounds to the nearest whole number, halves to even, as std::lrint does, without a
    // call into the maths library: a frame packs the colours of some thousand vertices.
    constexpr float kRounder = 0x1p23F;
    return static_cast<Pixel>(std::clamp(value, 0.0F, 1.0F) * alpha * 255 + kRounder - kRounder);
  };
  return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // SDL asks for writable pixels but only reads them.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                           width * static_cast<int>(sizeof(Pixel)),
                                                           SDL_PIXELFORMAT_XRGB8888));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw SdlError("Cannot write " + file.string());
}

}  // namespace Poker::Device
