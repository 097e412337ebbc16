// The program's window with its panel, its sound and its frame loop:
//
//     Device::Window window("Poker");
//     BuildScenes(window.panel());
//     window.Run();
#pragma once

#include <memory>
#include <string>

#include "platform/device/Viewport.h"
#include "platform/runtime/Clock.h"

namespace Poker::UI {
class Panel;
}

namespace Poker::Device {

class Window {
 public:
  static constexpr PixelSize kDefaultSize{450, 800};

  // Also supplies `Application::systemServices` and, where there is a sound device, `AudioOutput::current`. Throws
  // when no window can be opened, and when no display can be reached unless SDL_VIDEODRIVER names a driver that needs
  // none.
  explicit Window(const std::string& title, PixelSize size = kDefaultSize);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  // Shuts the application down first, while its components can still reach the panel and the sound.
  ~Window();

  UI::Panel& panel();

  // Runs frames in real time until the window is closed or `Application::Quit` is called. Minimising the window pauses
  // the application.
  void Run();

  // One frame: takes the input, steps the frame loop by `elapsed`, and draws if the picture has changed.
  void RunFrame(Duration elapsed);

 private:
  struct State;

  std::unique_ptr<State> _state;
};

}  // namespace Poker::Device
