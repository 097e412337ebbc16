// Puts frames on a window: through the GPU where there is one, else by the software rasteriser.
#pragma once

#include <memory>

#include "platform/device/Frame.h"
#include "platform/device/Viewport.h"

struct SDL_Window;

namespace Poker::Device {

class Presenter {
 public:
  static std::unique_ptr<Presenter> For(SDL_Window* window);

  virtual ~Presenter() = default;

  // The window's size in real pixels.
  virtual PixelSize size() const = 0;
  virtual void Present(const Frame& frame) = 0;
  // Forgets what the window and the GPU hold, after the system has discarded it.
  virtual void Invalidate() = 0;
};

}  // namespace Poker::Device
