// Pictures of the UI, taken with the real fonts and images and no display.
#pragma once

#include <filesystem>
#include <string>

#include "platform/device/AssetResources.h"
#include "platform/device/Viewport.h"
#include "support/UiDriver.h"

namespace Poker::Testing {

inline constexpr Device::PixelSize kDesktopWindow{450, 800};
inline constexpr Device::PixelSize kTallPhone{1080, 2340};

// Where `SaveScreenshots` writes; the screenshots program sets it from its command line.
inline std::filesystem::path screenshotFolder = "screenshots";

// Writes the picture for one size. A panel of another shape is laid out anew for it.
void SaveScreenshot(UI::Panel& panel, const std::string& name, Device::PixelSize size);

// Writes <name>-450x800.png and <name>-1080x2340.png. No time passes. The panel must use `Device::AssetResources`.
void SaveScreenshots(UI::Panel& panel, const std::string& name);

// A panel with the real fonts and images, updated at the end of every frame, and a driver for it.
class RealUi {
 public:
  RealUi();

  void Save(const std::string& name) { SaveScreenshots(panel, name); }

  Device::AssetResources resources;
  UI::Panel panel{resources};
  UiDriver driver{panel};

 private:
  Subscription _eachFrame;
};

}  // namespace Poker::Testing
