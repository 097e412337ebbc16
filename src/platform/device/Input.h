// Hands the player's mouse, touch and keyboard input to a panel.
#pragma once

#include "platform/device/Viewport.h"

union SDL_Event;

namespace Poker::UI {
class Panel;
}

namespace Poker::Device {

// The relation between the window's own coordinates, which are coarser than pixels on a dense screen, and the panel's.
struct WindowSpace {
  Viewport viewport;
  float pixelsPerPoint = 1;

  UI::Vec2 ToPanel(int x, int y) const {
    return viewport.ToCanvas(UI::Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerPoint);
  }
};

// Ignores events that are not input. The first finger arrives as the mouse, and Escape is the back key.
void DeliverInput(const SDL_Event& event, const WindowSpace& space, UI::Panel& panel);

// Offers text input, and with it a phone's keyboard, exactly while a text field has the focus.
void OfferTextInput(const WindowSpace& space, const UI::Panel& panel);

}  // namespace Poker::Device
