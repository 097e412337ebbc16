// The fonts and images on disk. It needs no display, so layout measures the same in a test as in a window.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/device/ImageFile.h"
#include "platform/device/Typeface.h"
#include "platform/ui/Resources.h"

namespace Poker::Device {

class AssetResources final : public UI::Resources {
 public:
  // Images are looked up under the game's assets.
  AssetResources();
  explicit AssetResources(std::filesystem::path imageRoot);

  UI::LineMetrics Metrics(UI::Font font) override;
  float Advance(UI::Font font, char32_t previous, char32_t character) override;
  // A file that cannot be read is logged and counts as missing.
  std::optional<UI::ImageInfo> FindImage(std::string_view name) override;

  Typeface& typeface(UI::Font font) { return font.bold ? _bold : _regular; }
  // `id` must have come from `FindImage`.
  const ImageFile& image(UI::ImageId id) const { return _images.at(static_cast<std::size_t>(id) - 1); }

 private:
  std::optional<UI::ImageInfo> LoadImage(std::string_view name);

  std::filesystem::path _imageRoot;
  Typeface _regular;
  Typeface _bold;
  std::vector<ImageFile> _images;
  std::map<std::string, std::optional<UI::ImageInfo>, std::less<>> _lookups;
};

}  // namespace Poker::Device
