/*
 * Owns the window with all that lives in it, and drives the application from it. `Run` keeps time
 * and calls `RunFrame`, which passes SDL's events to the state, follows the window's size, steps
 * the frame loop and then updates and draws the panel. Drawing is skipped while neither the panel
 * nor `mustDraw` asks for it, so whatever spoils the picture on screen must set that flag.
 */
#include "platform/device/Window.h"

#include <stdexcept>
#include <string_view>
#include <thread>

#include "platform/device/AssetResources.h"
#include "platform/device/DeviceSystem.h"
#include "platform/device/Input.h"
#include "platform/device/MixerAudio.h"
#include "platform/device/Presenter.h"
#include "platform/device/Renderer.h"
#include "platform/device/Sdl.h"
#include "platform/runtime/Failure.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Panel.h"

namespace Poker::Device {
namespace {

using NativeWindow = Owned<SDL_Window, SDL_DestroyWindow>;
using RealClock = std::chrono::steady_clock;

// The same 9:16 shape as the smallest canvas: 225 / 400 = 720 / 1280.
constexpr PixelSize kSmallestWindow{225, 400};

constexpr std::string_view kDisplayAdvice =
    "Set DISPLAY or WAYLAND_DISPLAY to reach one, or SDL_VIDEODRIVER=offscreen to run without one.";

// SDL falls back to a driver that draws nowhere when it finds no display; the game then runs unseen until it is
// killed. Such a driver is used only where it is named on purpose, as in a run without a display.
bool ReachesDisplay(const Subsystem& video) {
  if (!video.running()) return false;
  // The hint also reads the environment variable of the same name, so either way of naming a
  // driver counts as on purpose.
  const char* const named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (named != nullptr && *named != '\0') return true;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

NativeWindow OpenWindow(const Subsystem& video, const std::string& title, PixelSize size) {
  if (!ReachesDisplay(video)) {
    // SDL's error text is added only when video failed to start; with a driver that merely draws
    // nowhere there is no failure for it to describe.
    const std::string why = video.running() ? "" : std::string(" (") + SDL_GetError() + ")";
    throw std::runtime_error("Cannot reach a display" + why + ". " + std::string(kDisplayAdvice));
  }
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  // Lets the click that brings the window to the front reach the panel as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  NativeWindow window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                       size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) throw SdlError("Cannot open a window");
  SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.width, kSmallestWindow.height);
  // SDL turns the screen saver off when video starts, so it has to be allowed again.
  SDL_EnableScreenSaver();
  return window;
}

}  // namespace

// The order of the members matters. `video` must run before the window is opened, the presenter
// needs the window, and the renderer and the panel hold on to `resources`. Destruction goes the
// other way, so the window outlives its presenter and video outlives both. `Measure` runs in the
// constructor's body, when every member exists.
struct Window::State {
  State(const std::string& title, PixelSize size) : window(OpenWindow(video, title, size)) { Measure(); }

  void Measure();
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void SetInBackground(bool inBackground);
  void Draw();

  Subsystem video{SDL_INIT_VIDEO};
  NativeWindow window;
  std::unique_ptr<Presenter> presenter = Presenter::For(window.get());
  std::unique_ptr<SystemServices> system = OpenDeviceSystem();
  std::unique_ptr<AudioOutput> audio = OpenMixerAudio();
  AssetResources resources;
  Renderer renderer{resources};
  UI::Panel panel{resources};
  WindowSpace space{Viewport({})};
  UI::DrawList painted;  // What `frame` was made from, once settled.
  Frame frame;
  bool mustDraw = true;  // Even if the panel has not changed.
};

// Sizes come in pixels from the presenter and in points from SDL. A window 450 points wide with
// 900 pixels across gets a scale of 2. An unchanged pixel size ends the work at once, so this is
// cheap enough for every frame.
void Window::State::Measure() {
  const PixelSize pixels = presenter->size();
  if (pixels == space.viewport.screen()) return;
  int points = 0;
  SDL_GetWindowSize(window.get(), &points, nullptr);
  space = {Viewport(pixels), static_cast<float>(pixels.width) / static_cast<float>(std::max(1, points))};
  panel.setSize(space.viewport.canvasSize());
  mustDraw = true;
}

void Window::State::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Application::Quit();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      SetInBackground(event.type == SDL_APP_WILLENTERBACKGROUND);
      break;
    case SDL_DROPFILE: {  // How a link that is opened with the running app arrives.
      // SDL hands the string over to the receiver, and the owner frees it even if a listener
      // throws.
      const std::unique_ptr<char, decltype(&SDL_free)> link(event.drop.file, &SDL_free);
      Application::onLinkOpened.Raise(link.get());
      break;
    }
    case SDL_APP_LOWMEMORY:
      Application::onLowMemory.Raise();
      break;
    case SDL_RENDER_DEVICE_RESET:
      presenter->Invalidate();
      mustDraw = true;
      break;
    default:
      DeliverInput(event, space, panel);
  }
}

void Window::State::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      SetInBackground(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      SetInBackground(false);
      break;
    // The release of a held pointer may go to another window, so the press is ended here.
    case SDL_WINDOWEVENT_FOCUS_LOST:
      panel.PointerCancel();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      presenter->Invalidate();
      mustDraw = true;
      break;
    default:
      break;
  }
}

// Both directions end a press under way and ask for a drawing. While paused nothing is drawn, so
// the request waits for the first frame after the return.
void Window::State::SetInBackground(bool inBackground) {
  panel.PointerCancel();
  mustDraw = true;
  Application::SetPaused(inBackground);
}

// A change that nobody can see, as in a hidden screen, leaves the draw list as it was, and one that changes no pixel
// leaves the frame as it was.
void Window::State::Draw() {
  if (!mustDraw && !panel.needsRedraw()) return;
  panel.Paint(painted);
  const std::uint64_t revision = frame.revision;
  renderer.Update(painted, space.viewport, frame);
  painted.Settle();
  // The exchange has to stand first: after a changed revision `||` would skip it, and the flag
  // would cause one more drawing. Since it is cleared only here, a failure while painting leaves
  // the request standing.
  if (std::exchange(mustDraw, false) || frame.revision != revision) presenter->Present(frame);
}

Window::Window(const std::string& title, PixelSize size) : _state(std::make_unique<State>(title, size)) {}

Window::~Window() { Application::Shutdown(); }

UI::Panel& Window::panel() { return _state->panel; }

void Window::Run() {
  auto frameStart = RealClock::now();
  auto nextFrame = frameStart;
  while (!Application::quitRequested()) {
    if (Application::isPaused() && !Application::runInBackground) {
      // Game time stands still while the program sleeps; the calendar does not.
      SDL_WaitEvent(nullptr);
      frameStart = RealClock::now();
      Clock::SetUtcNow(std::chrono::system_clock::now());
    }
    // Moving the start on by `elapsed`, not to the present, carries whatever the cast cuts off
    // into the next frame.
    const auto elapsed = std::chrono::duration_cast<Duration>(RealClock::now() - frameStart);
    frameStart += elapsed;
    RunFrame(elapsed);

    // Frames keep to a schedule, but a late one moves it: at 60 a second, a frame due at 100 ms
    // that ends at 130 ms is followed at once, with no burst to catch up. A target below 1 counts
    // as 1.
    nextFrame = std::max(nextFrame + Duration(1s) / std::max(1, Application::targetFrameRate), RealClock::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

void Window::RunFrame(Duration elapsed) {
  State& state = *_state;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Failure::Contain([&] { state.Handle(event); });
  // After the events and before the step, so that components already see the new canvas size in
  // this frame.
  state.Measure();
  FrameLoop::Step(elapsed);
  Failure::Contain([&state] {
    state.panel.Update();
    OfferTextInput(state.space, state.panel);
    if (!Application::isPaused()) state.Draw();
    FrameLoop::onFrameShown.Raise();
  });
}

}  // namespace Poker::Device
