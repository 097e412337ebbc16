// Takes pictures of a panel with no window, display or GPU.
#pragma once

#include "platform/device/Bitmap.h"
#include "platform/device/Viewport.h"

namespace Poker::UI {
class Panel;
}

namespace Poker::Device {

// Lays `panel` out for a screen of that size and draws it, then gives it its own size back. No time passes. The panel
// must use `AssetResources`.
Bitmap Photograph(UI::Panel& panel, PixelSize screen);

}  // namespace Poker::Device
