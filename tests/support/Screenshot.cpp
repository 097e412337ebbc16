/*
 * Photographs a panel into PNG files named after their size, and keeps the panel of a `RealUi`
 * updated after each frame.
 */
#include "support/Screenshot.h"

#include <fmt/core.h>

#include "platform/device/Photograph.h"
#include "platform/runtime/FrameLoop.h"

namespace Poker::Testing {

void SaveScreenshot(UI::Panel& panel, const std::string& name, Device::PixelSize size) {
  Device::Photograph(panel, size)
      .SavePng(screenshotFolder / fmt::format("{}-{}x{}.png", name, size.width, size.height));
}

void SaveScreenshots(UI::Panel& panel, const std::string& name) {
  for (const Device::PixelSize size : {kDesktopWindow, kTallPhone}) SaveScreenshot(panel, name, size);
}

// The subscription is the last member, so it is destroyed before the panel that its callback uses.
RealUi::RealUi() : _eachFrame(FrameLoop::onFrameEnd.Subscribe([this] { panel.Update(); })) {}

}  // namespace Poker::Testing
