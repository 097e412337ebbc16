// The base of every full screen: it fills its parent, fades in and out, and is the active screen once shown.
#pragma once

#include <functional>

#include "foundation/GameModes.h"
#include "platform/ui/Element.h"
#include "screens/shell/Fade.h"

namespace Poker {

class UIScreenElement : public UI::Element {
 public:
  static constexpr auto SCREEN_TRANSITION_TIME = 100ms;

  explicit UIScreenElement(Views view);

  // Makes this the active screen, which the back key goes by, and fades it in.
  virtual void ShowScreen(std::function<void()> onComplete = {});
  // Fades it out and then takes it out of the layout. The active screen stays as it is.
  virtual void HideScreen(std::function<void()> onComplete = {});

  bool isVisible() const { return _fade.isVisible(); }

  const Views viewName;

 private:
  Fade _fade{*this};
};

}  // namespace Poker
