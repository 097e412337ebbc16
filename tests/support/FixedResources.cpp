#include "support/FixedResources.h"

#include <algorithm>

#include "platform/runtime/Assets.h"

namespace Poker::Testing {

std::optional<UI::ImageInfo> FixedResources::FindImage(std::string_view name) {
  auto known = std::ranges::find(_images, name);
  if (known == _images.end()) {
    if (!Assets::Find(name, {".svg", ".png"})) {
      _missingImages.emplace_back(name);
      return std::nullopt;
    }
    known = _images.emplace(known, name);
  }
  return UI::ImageInfo{static_cast<UI::ImageId>(known - _images.begin() + 1), {100, 100}};
}

}  // namespace Poker::Testing
