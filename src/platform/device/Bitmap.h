// Pixels in memory: a texture to draw with, or a picture that was drawn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/ui/Color.h"

namespace Poker::Device {

// 0xAARRGGBB with the colour already multiplied by alpha, so that filtering and blending are both linear.
using Pixel = std::uint32_t;

Pixel ToPixel(UI::Color color);

struct Bitmap {
  Bitmap(int pixelWidth, int pixelHeight)
      : width(pixelWidth), height(pixelHeight), pixels(static_cast<std::size_t>(width) * height) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::size_t byteCount() const { return pixels.size() * sizeof(Pixel); }

  // Writes an opaque picture, creating its folder. Throws when it cannot.
  void SavePng(const std::filesystem::path& file) const;

  int width;
  int height;
  std::vector<Pixel> pixels;
  // Raised by whoever changes a bitmap that has been drawn with, so that its copy on the GPU is renewed.
  int revision = 0;
};

}  // namespace Poker::Device
