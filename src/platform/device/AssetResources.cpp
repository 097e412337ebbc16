/*
 * Supplies text measures and images to the layout from files. The fonts are set up on
 * construction, while images load on first request: FindImage consults its record of earlier
 * lookups and calls LoadImage only for a new name. The ids it hands out are positions in _images,
 * so images are only ever appended.
 */
#include "platform/device/AssetResources.h"

#include "platform/runtime/Assets.h"
#include "platform/runtime/Log.h"

namespace Poker::Device {
namespace {

// A packaged game carries its fonts among its assets; otherwise they are where the build found them.
std::filesystem::path FontFile(const std::string& name) {
  const std::filesystem::path packaged = Assets::Root() / "Fonts" / name;
  return std::filesystem::exists(packaged) ? packaged : std::filesystem::path(POKER_FONT_DIR) / name;
}

}  // namespace

AssetResources::AssetResources() : AssetResources(Assets::Root()) {}

// `imageRoot` moves the images only; the fonts are found through FontFile either way.
AssetResources::AssetResources(std::filesystem::path imageRoot)
    : _imageRoot(std::move(imageRoot)), _regular(FontFile("Inter-Regular.otf")), _bold(FontFile("Inter-Bold.otf")) {}

UI::LineMetrics AssetResources::Metrics(UI::Font font) {
  // The typeface measures in ems, so an ascent of 0.9 at size 20 gives 18.
  const UI::LineMetrics ems = typeface(font).metrics();
  return {ems.ascent * font.size, ems.descent * font.size};
}

float AssetResources::Advance(UI::Font font, char32_t previous, char32_t character) {
  Typeface& face = typeface(font);
  return (face.Kerning(previous, character) + face.Advance(character)) * font.size;
}

std::optional<UI::ImageInfo> AssetResources::FindImage(std::string_view name) {
  auto found = _lookups.find(name);
  // A miss is stored as well, so a missing or unreadable image is searched for just once, and a
  // file added later goes unnoticed.
  if (found == _lookups.end()) found = _lookups.emplace(name, LoadImage(name)).first;
  return found->second;
}

std::optional<UI::ImageInfo> AssetResources::LoadImage(std::string_view name) {
  for (const char* ending : {".svg", ".png"}) {
    const std::filesystem::path file = _imageRoot / (std::string(name) + ending);
    try {
      if (!std::filesystem::is_regular_file(file)) continue;
      const UI::Vec2 size = _images.emplace_back(file).size();
      // Ids start at 1: the first image leaves _images with size 1, and image() takes that 1 away
      // again.
      return UI::ImageInfo{static_cast<UI::ImageId>(_images.size()), size};
    } catch (const std::runtime_error& error) {
      // A broken SVG does not end the search; the loop goes on to the PNG.
      Log::Error("{}", error.what());
    }
  }
  return std::nullopt;
}

}  // namespace Poker::Device
