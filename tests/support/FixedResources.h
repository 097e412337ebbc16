// Fonts and images for a panel without a window. Text has round metrics, so that a test can work out any size by hand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Resources.h"

namespace Poker::Testing {

// Every character is half the font size wide, and a line is 1.2 font sizes high. Every image among the assets is
// found, and measures 100 by 100.
class FixedResources final : public UI::Resources {
 public:
  UI::LineMetrics Metrics(UI::Font font) override { return {font.size, font.size / 5}; }
  float Advance(UI::Font font, char32_t /*previous*/, char32_t /*character*/) override { return font.size / 2; }
  std::optional<UI::ImageInfo> FindImage(std::string_view name) override;

  // What was asked for in vain.
  const std::vector<std::string>& missingImages() const { return _missingImages; }

 private:
  std::vector<std::string> _images;
  std::vector<std::string> _missingImages;
};

}  // namespace Poker::Testing
