#include "platform/device/Input.h"

#include <SDL.h>

#include <map>

#include "platform/runtime/Application.h"
#include "platform/ui/Panel.h"

namespace Poker::Device {
namespace {

constexpr float kUnitsPerWheelStep = 96;

bool IsPaste(const SDL_Keysym& key) {
  return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) ||
         (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0) || key.sym == SDLK_PASTE;
}

void DeliverKey(const SDL_KeyboardEvent& event, UI::Panel& panel) {
  static const std::map<SDL_Keycode, UI::Key> kEditingKeys{
      {SDLK_BACKSPACE, UI::Key::Backspace}, {SDLK_DELETE, UI::Key::Delete}, {SDLK_LEFT, UI::Key::Left},
      {SDLK_RIGHT, UI::Key::Right},         {SDLK_HOME, UI::Key::Home},     {SDLK_END, UI::Key::End},
      {SDLK_RETURN, UI::Key::Enter},        {SDLK_KP_ENTER, UI::Key::Enter}};

  if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) {
    if (event.repeat == 0) Application::onBackKey.Raise();
  } else if (IsPaste(event.keysym)) {
    panel.Type(Application::ClipboardText());
  } else if (const auto key = kEditingKeys.find(event.keysym.sym); key != kEditingKeys.end()) {
    panel.Press(key->second);
  }
}

void DeliverButton(const SDL_MouseButtonEvent& event, const WindowSpace& space, UI::Panel& panel) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const UI::Vec2 position = space.ToPanel(event.x, event.y);
  if (event.state == SDL_RELEASED) {
    panel.PointerUp(position);
  } else if (UI::Rect{0, 0, panel.size().x, panel.size().y}.Contains(position)) {
    panel.PointerDown(position);
  }
}

}  // namespace

void DeliverInput(const SDL_Event& event, const WindowSpace& space, UI::Panel& panel) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      DeliverButton(event.button, space, panel);
      break;
    case SDL_MOUSEMOTION:
      panel.PointerMove(space.ToPanel(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      panel.Wheel(space.ToPanel(event.wheel.mouseX, event.wheel.mouseY),
                  (event.wheel.preciseX - event.wheel.preciseY) * kUnitsPerWheelStep);
      break;
    case SDL_KEYDOWN:
      DeliverKey(event.key, panel);
      break;
    case SDL_TEXTINPUT:
      panel.Type(event.text.text);
      break;
    default:
      break;
  }
}

void OfferTextInput(const WindowSpace& space, const UI::Panel& panel) {
  const UI::TextField* field = panel.focusedField();
  if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (field == nullptr) {
    SDL_StopTextInput();
    return;
  }
  // The system keeps this rectangle clear of its keyboard.
  const UI::Rect pixels = space.viewport.toPixels().Bounds(field->worldBounds());
  const auto points = [&space](float length) { return static_cast<int>(length / space.pixelsPerPoint); };
  const SDL_Rect rect{points(pixels.x), points(pixels.y), points(pixels.width), points(pixels.height)};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

}  // namespace Poker::Device
