#include "platform/device/ImageFile.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "platform/device/Sdl.h"

namespace Poker::Device {
namespace {

namespace fs = std::filesystem;

UI::Vec2 ReadSvgSize(const fs::path& file) {
  pugi::xml_document document;
  if (const auto parsed = document.load_file(file.c_str()); !parsed) {
    throw std::runtime_error(fmt::format("{}: {} at byte {}", file.string(), parsed.description(), parsed.offset));
  }
  const pugi::xml_node svg = document.child("svg");
  UI::Rect viewBox;
  std::istringstream(svg.attribute("viewBox").value()) >> viewBox.x >> viewBox.y >> viewBox.width >> viewBox.height;
  const UI::Vec2 size{svg.attribute("width").as_float(viewBox.width), svg.attribute("height").as_float(viewBox.height)};
  if (size.x <= 0 || size.y <= 0) throw std::runtime_error(file.string() + ": the image states no size");
  return size;
}

Surface LoadSvg(const fs::path& file, int width) {
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file.c_str(), "rb"));
  return Surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, 0) : nullptr);
}

Surface Premultiplied(const Surface& loaded, const fs::path& file) {
  Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  if (!surface) throw SdlError("Cannot read " + file.string());
  SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                       SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
  return surface;
}

// Linear filtering skips pixels when it shrinks by more than half, so larger reductions go in steps.
Surface Resized(Surface surface, int width, int height) {
  while (surface->w != width || surface->h != height) {
    Surface next(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, surface->w / 2), std::max(height, surface->h / 2),
                                                32, SDL_PIXELFORMAT_ARGB8888));
    if (!next || SDL_SoftStretchLinear(surface.get(), nullptr, next.get(), nullptr) != 0) {
      throw SdlError("Cannot resize an image");
    }
    surface = std::move(next);
  }
  return surface;
}

}  // namespace

ImageFile::ImageFile(fs::path file) : _file(std::move(file)) {
  if (IsVector()) {
    _size = ReadSvgSize(_file);
    return;
  }
  const Surface surface(IMG_Load(_file.c_str()));
  if (!surface) throw SdlError("Cannot read " + _file.string());
  _size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
}

Bitmap ImageFile::Rasterize(int width) const {
  constexpr float kRoundingSlack = 0.01F;
  const float exactHeight = _size.y * static_cast<float>(width) / _size.x;
  Bitmap bitmap(width, std::max(1, static_cast<int>(std::ceil(exactHeight - kRoundingSlack))));
  const Surface surface =
      IsVector() ? Premultiplied(LoadSvg(_file, width), _file)
                 : Resized(Premultiplied(Surface(IMG_Load(_file.c_str())), _file), bitmap.width, bitmap.height);
  for (int y = 0; y < std::min(bitmap.height, surface->h); ++y) {
    const auto* row = static_cast<const Pixel*>(surface->pixels) + y * (surface->pitch / sizeof(Pixel));
    std::copy_n(row, std::min(bitmap.width, surface->w), &bitmap.At(0, y));
  }
  return bitmap;
}

}  // namespace Poker::Device
