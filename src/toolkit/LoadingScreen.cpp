/*
 * Builds the waiting overlay and runs its cancel logic. `Show` stores the callback and sets the
 * caption and the offer to cancel; the button and outside callers then end the wait through
 * `HideWithCancelCallback`, or without the callback through `HideWithoutCancelCallback`.
 * `_enableCancelButton` decides whether cancelling does anything, while `_isShowingLoadingScreen`
 * tells whether the overlay is up.
 */
#include "toolkit/LoadingScreen.h"

#include "foundation/SoundManager.h"
#include "toolkit/ResourceUrls.h"

namespace Poker {

LoadingScreen::LoadingScreen() : Element({}, "main-container") {
  AddStyleSheet(ResourceUrls::kDialogBoxStyle);
  Element& container = EmplacePart("main-container", "loading-screen-main-container");
  Element& top = container.Emplace("top-part", "loading-screen-container-top");
  top.style().setFlexDirection(UI::FlexDirection::Column).setAlignItems(UI::Align::Center);
  _loadingScreenlabel = &DialogParts::AddLabel(top, "message", "loading-text", "Loading..");
  _loadingIcon = &top.Emplace("loading-icon", "loading-icon");
  _cancelButton =
      &DialogParts::AddButton(container.Emplace("down-part", "loading-screen-container-down"), "cancel-button",
                              "loading-screen-cancel-button", UIButtonType::Cancel, "Cancel");

  // Keeps the icon square and as tall as the caption, so a change of font size or a wrapped text
  // resizes it too.
  _loadingScreenlabel->On<UI::GeometryChangedEvent>([this](const UI::GeometryChangedEvent& event) {
    _loadingIcon->style().setSize(event.newRect.height, event.newRect.height);
  });
  _cancelButton->OnClick([this] {
    if (_isShowingLoadingScreen) HideWithCancelCallback();
  });
  TurnIcon();
}

void LoadingScreen::Show(std::string message, bool canCancel, std::function<void()> cancelCallback) {
  _onCancelCallback = std::move(cancelCallback);
  _isShowingLoadingScreen = true;
  _loadingScreenlabel->setText(std::move(message));
  setEnableCancelButton(canCancel);
  setVisible(true);
}

// The callback stays stored, but with the offer withdrawn `HideWithCancelCallback` no longer runs
// it.
void LoadingScreen::HideWithoutCancelCallback() {
  setEnableCancelButton(false);
  _isShowingLoadingScreen = false;
  setVisible(false);
}

bool LoadingScreen::HideWithCancelCallback() {
  // The click sounds even when Cancel is not on offer and nothing else happens.
  SoundManager::Play(AudioClips::ButtonClick);
  if (!_enableCancelButton) return false;
  // Withdrawn before the callback runs, so that a callback which cancels again gets false instead
  // of running itself a second time.
  setEnableCancelButton(false);
  // On a copy, because the callback may show the overlay again and so replace itself.
  if (const auto callback = _onCancelCallback) callback();
  HideWithoutCancelCallback();
  return true;
}

void LoadingScreen::UpdateLoadingIconImage(const std::string& sprite) {
  if (!sprite.empty()) _loadingIcon->style().setBackgroundImage(sprite);
}

void LoadingScreen::UpdateFontProperties(FontChoice font, float size) {
  DialogParts::SetFont(*_loadingScreenlabel, font, size);
}

// Keeps the flag and the button's visibility in step; set the flag through here only.
void LoadingScreen::setEnableCancelButton(bool enable) {
  _enableCancelButton = enable;
  _cancelButton->setVisible(enable);
}

// The turn never stops, but a hidden icon is left alone so that it does not make the panel repaint.
void LoadingScreen::TurnIcon() {
  const auto turn = [this](double degrees) {
    if (visible()) _loadingIcon->style().setRotate(static_cast<float>(degrees));
  };
  // Both ends of the turn look the same, so the loop restarts without a visible jump.
  Animate(
      {.from = -360, .to = 0, .duration = 1s, .ease = Ease::Linear, .loops = TweenOptions::kForever, .onUpdate = turn});
}

}  // namespace Poker
