/*
 * Fades a screen in or out over the shared transition time, and records its view as the active one
 * before the fade-in starts, not when it ends.
 */
#include "screens/shell/UIScreenElement.h"

#include "foundation/GameUtils.h"

namespace Poker {

// The class is styled by StyleSheets/Stage.
UIScreenElement::UIScreenElement(Views view) : Element({}, "screen"), viewName(view) {}

void UIScreenElement::ShowScreen(std::function<void()> onComplete) {
  GameUtils::activeViewName = viewName;
  _fade.In(SCREEN_TRANSITION_TIME, std::move(onComplete));
}

void UIScreenElement::HideScreen(std::function<void()> onComplete) {
  _fade.Out(SCREEN_TRANSITION_TIME, std::move(onComplete));
}

}  // namespace Poker
