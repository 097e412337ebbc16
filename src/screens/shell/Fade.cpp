/*
 * Drives the element's opacity with a single tween. In shows the element before the tween starts,
 * and Out hides it only when the tween has ended.
 */
#include "screens/shell/Fade.h"

namespace Poker {

void Fade::In(Seconds time, std::function<void()> onComplete) {
  // Must be read before SetShown makes it true, or the fade would be skipped every time.
  const bool wasVisible = isVisible();
  SetShown(true);
  Run(0, 1, wasVisible ? 0s : time, std::move(onComplete));
}

void Fade::Out(Seconds time, std::function<void()> onComplete) {
  Run(1, 0, isVisible() ? time : 0s, [this, onComplete = std::move(onComplete)] {
    SetShown(false);
    if (onComplete) onComplete();
  });
}

void Fade::Run(double from, double to, Seconds time, std::function<void()> onComplete) {
  const auto setOpacity = [this](double opacity) { _element.style().setOpacity(static_cast<float>(opacity)); };
  // Also needed before an immediate change: an older fade left running would go on writing its own
  // opacity over the new one.
  _tween.Kill();
  if (time <= 0s) {
    setOpacity(to);
    if (onComplete) onComplete();
    return;
  }
  setOpacity(from);
  _tween = _element.Animate({.from = from,
                             .to = to,
                             .duration = std::chrono::round<std::chrono::milliseconds>(time),
                             .ease = Ease::OutQuad,
                             .onUpdate = setOpacity,
                             .onComplete = std::move(onComplete)});
}

void Fade::SetShown(bool shown) {
  _element.setVisible(shown);
  _element.setDisplayed(shown);
}

}  // namespace Poker
