// What layout needs to know about fonts and images. The device layer answers from the real files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/ui/Geometry.h"

namespace Poker::UI {

struct Font {
  float size = 0;  // The em size in layout units.
  bool bold = false;

  bool operator==(const Font&) const = default;
};

struct LineMetrics {
  float ascent = 0;   // From the top of a line down to its baseline.
  float descent = 0;  // From the baseline down to the bottom of the line; positive.

  float height() const { return ascent + descent; }
};

// Names an image for as long as the `Resources` that gave it out lives.
enum class ImageId : std::uint32_t { None = 0 };

struct ImageInfo {
  ImageId id = ImageId::None;
  Vec2 size{};  // The natural size in layout units.

  bool operator==(const ImageInfo&) const = default;
};

class Resources {
 public:
  virtual ~Resources() = default;

  virtual LineMetrics Metrics(Font font) = 0;

  // How far the pen moves for `character`, kerned against `previous` (0 at the start of a run). Advances are
  // proportional to the font size and the same at every resolution. A drawn run is as wide as the sum of its advances
  // plus its letter spacing after each character.
  virtual float Advance(Font font, char32_t previous, char32_t character) = 0;

  // Looks up an image by its path under the assets, without the ending ("Images/cards/spade").
  virtual std::optional<ImageInfo> FindImage(std::string_view name) = 0;
};

}  // namespace Poker::UI
