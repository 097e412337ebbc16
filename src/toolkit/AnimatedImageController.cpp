/*
 * Passes a scene's play and visibility calls on to an element looked up by name at construction.
 * OnCreate supplies the frames, and until then a play request finds none and does nothing.
 */
#include "toolkit/AnimatedImageController.h"

#include "foundation/Facade.h"

namespace Poker {

AnimatedImageController::AnimatedImageController(UI::Element& rootElement, const std::string& animatedImageName)
    : _spriteAnimator(&rootElement.Get<AnimatedImageUIElement>(animatedImageName)) {}

void AnimatedImageController::OnCreate() {
  if (const AssetsCollection* assets = Facade::assetCollection()) _spriteAnimator->Init(assets->winAnimation);
}

void AnimatedImageController::Play() {
  if (_spriteAnimator) _spriteAnimator->Play(TweenOptions::kForever);
}

void AnimatedImageController::PlayOnce() {
  if (_spriteAnimator) _spriteAnimator->Play(1);
}

void AnimatedImageController::Stop() {
  if (_spriteAnimator) _spriteAnimator->Stop();
}

void AnimatedImageController::Show() {
  if (_spriteAnimator) _spriteAnimator->ToggleVisibility(true, false);
}

// Changes visibility only: a running animation goes on, and the element keeps its place in the
// layout.
void AnimatedImageController::Hide() {
  if (_spriteAnimator) _spriteAnimator->ToggleVisibility(false, false);
}

}  // namespace Poker
