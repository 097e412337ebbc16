/*
 * Runs the dialog as a small state machine on style classes. Showing darkens the backdrop, then
 * raises the box; an answer calls back first, then lowers both and hides the element. Each of the
 * two delayed steps is triggered by the end of a transition or by the timer `_nextStep`, whichever
 * comes first. `_isShowingDialogBox` tells the handlers which direction is running, and
 * `_keepDialog` blocks every way of closing.
 */
#include "toolkit/Dialog.h"

#include <algorithm>

#include "foundation/SoundManager.h"
#include "toolkit/ResourceUrls.h"

namespace Poker {
namespace {

using DialogParts::AddButton;
using DialogParts::AddLabel;

// The style sheet selects on these names, so a rename has to be made there too.
constexpr auto _cls_backdropUp = "main-container-transition-up";
constexpr auto _cls_backdropDown = "main-container-transition-down";
constexpr auto _cls_boxHidden = "dialog-box--hide";
constexpr auto _cls_boxUp = "dialog-box-transition-up";
constexpr auto _cls_boxDown = "dialog-box-transition-down";
constexpr auto _cls_button = "dialog-box-button";

// A little longer than the style sheet's transitions of the backdrop and of the closing box.
constexpr Seconds kLongestDarkening = 200ms;
constexpr Seconds kLongestClosing = 300ms;

// In percent of the button row: three buttons at 30 take 90, so all of them fit side by side.
constexpr float kWidestButton = 30;

// Equal minimum and maximum pin the width, so the layout can neither stretch nor shrink the
// element.
void SetFixedWidth(UI::Element& element, float percent) {
  element.style().setMinWidth(UI::Percent(percent)).setMaxWidth(UI::Percent(percent));
}

}  // namespace

// Each part is created inside one made before it, so the members have to stay declared with
// parents ahead of their children. The first-layout handler is kept by id so that it can remove
// itself.
Dialog::Dialog()
    : Element({}, "main-container"),
      _dialogBox(EmplacePart("dialog-box-main-container", "dialog-box")),
      _header(_dialogBox.Emplace("dialog-box-header", "dialog-box-header")),
      _title(AddLabel(_header, "dialog-box-header-label", "dialog-box-header-text", "Message")),
      _body(_dialogBox.Emplace("dialog-box-body", "dialog-box-body")),
      _messageLabel(AddLabel(_body.Emplace("dialog-box-msg-container", "dialog-box-message-container"),
                             "dialog-box-message", "dialog-box-msg", "Hello!")),
      _buttonContainer(_body.Emplace("dialob-box-buttons-container", "dialog-box-buttons-container")),
      _yesButton(AddButton(_buttonContainer, "yes-button", _cls_button, UIButtonType::Yes, "Yes")),
      _noButton(AddButton(_buttonContainer, "no-button", _cls_button, UIButtonType::No, "No")),
      _cancelButton(AddButton(_buttonContainer, "cancel-button", _cls_button, UIButtonType::Cancel, "Cancel")),
      _firstLayoutHandler(On<UI::GeometryChangedEvent>([this] { OnFirstLayout(); })) {
  AddStyleSheet(ResourceUrls::kDialogBoxStyle);
  _yesButton.OnClick([this] { Answer(true, false); });
  _noButton.OnClick([this] { Answer(false, false); });
  _cancelButton.OnClick([this] { Answer(false, true); });
  // The backdrop's colour also changes while closing, and the flag keeps that transition from
  // raising the box again. Ends of other properties are ignored.
  On<UI::TransitionEndEvent>([this](const UI::TransitionEndEvent& event) {
    if (_isShowingDialogBox && event.property == UI::Property::BackgroundColor) RaiseBox();
  });
  // The box ends a transition after rising as well; only one that ends after the flag has been
  // cleared may hide the dialog.
  _dialogBox.On<UI::TransitionEndEvent>([this] {
    if (!_isShowingDialogBox) FinishClosing();
  });
}

// The body height is computed here and not updated by `setHeight`, so set the box height first.
// With a box of 400 and a header of 80 the body gets 320.
void Dialog::setHeaderHeight(float headerHeight) {
  // Before the first layout only the height that was set can be known.
  const float boxHeight = _dialogBox.style().height().value_or(height()).value;
  _header.style().setHeight(headerHeight);
  _body.style().setHeight(boxHeight - headerHeight);
}

// Measured on the yes button, as the setters give all three the same width. A button of 60 in a
// row of 300 gives 20; a row not laid out yet gives 0 instead of a division by zero.
float Dialog::buttonWidth() const {
  const float rowWidth = _buttonContainer.layout().width;
  return rowWidth > 0 ? _yesButton.layout().width / rowWidth * 100 : 0;
}

void Dialog::setButtonWidth(float percent) {
  constexpr float kNarrowest = 10;
  for (UIButton* button : buttons()) SetFixedWidth(*button, std::clamp(percent, kNarrowest, kWidestButton));
}

void Dialog::UpdateSizeProperties(float totalWidth, float totalHeight, float headerHeight, float buttonHeight,
                                  float buttonWidth, Corner cornerRadius) {
  // A lower floor than in `setButtonWidth`: 8 percent stays 8 here but becomes 10 there.
  constexpr float kNarrowest = 5;
  setWidth(totalWidth);
  // Has to come before the header height, which derives the body from it.
  setHeight(totalHeight);
  setHeaderHeight(headerHeight);
  setButtonHeight(buttonHeight);
  SetCornerRadius(_dialogBox, cornerRadius);
  for (UIButton* button : buttons()) {
    SetFixedWidth(*button, std::clamp(buttonWidth, kNarrowest, kWidestButton));
    SetCornerRadius(*button, cornerRadius);
  }
}

void Dialog::UpdateFontProperties(const TextStyle& title, const TextStyle& message, const TextStyle& button) {
  const auto apply = [](Element& label, const TextStyle& text) {
    label.style().setColor(text.color);
    DialogParts::SetFont(label, text.font, text.size);
  };
  apply(_title, title);
  apply(_messageLabel, message);
  for (UIButton* each : buttons()) apply(*each, button);
}

void Dialog::UpdateBackgroundColorProperties(const Backgrounds<UI::Color>& colors) {
  _body.style().setBackgroundColor(colors.bg);
  _header.style().setBackgroundColor(colors.header);
  _yesButton.style().setBackgroundColor(colors.yesBtn);
  _noButton.style().setBackgroundColor(colors.noBtn);
  _cancelButton.style().setBackgroundColor(colors.cancelBtn);
}

void Dialog::UpdateBackgroundImageProperties(const Backgrounds<std::string>& sprites,
                                             const Backgrounds<UI::Color>& tints) {
  const auto apply = [](Element& part, const std::string& sprite, UI::Color tint) {
    // The tint is skipped along with the sprite, so the part keeps its plain colour.
    if (sprite.empty()) return;
    part.style().setBackgroundImage(sprite).setBackgroundSize(UI::BackgroundSize::Stretch).setImageTint(tint);
  };
  apply(_body, sprites.bg, tints.bg);
  apply(_header, sprites.header, tints.header);
  apply(_yesButton, sprites.yesBtn, tints.yesBtn);
  apply(_noButton, sprites.noBtn, tints.noBtn);
  apply(_cancelButton, sprites.cancelBtn, tints.cancelBtn);
}

void Dialog::SetCornerRadius(Element& element, Corner corner) {
  element.style()
      .setBorderTopLeftRadius(corner.topLeft)
      .setBorderTopRightRadius(corner.topRight)
      .setBorderBottomRightRadius(corner.bottomRight)
      .setBorderBottomLeftRadius(corner.bottomLeft);
}

// The click sounds on every call, even when the button's state does not change.
void Dialog::ToggleShowCancelButton(bool show) {
  SoundManager::Play(AudioClips::ButtonClick);
  _cancelButton.setDisplayed(show);
}

void Dialog::ShowDialogBox(bool keepDialog) {
  _keepDialog = keepDialog;
  PlayPopup();
}

// Skips the closing transitions. It also returns while an answered dialog is still closing, and
// leaves that to run to its end.
void Dialog::ForceHideDialogBox(bool fireCallback) {
  if (_keepDialog || !_isShowingDialogBox) return;
  // Cleared before the callback, so that a force-hide from inside it returns at once instead of
  // calling back again.
  _isShowingDialogBox = false;
  SoundManager::Play(AudioClips::ButtonClick);
  if (fireCallback) CallBack(false, true);
  // A dialog that the callback has shown goes as well, unless it is kept.
  if (_keepDialog) return;
  // A dialog shown by the callback has set this again. `FinishClosing` below also stops the timer
  // which that showing has started.
  _isShowingDialogBox = false;
  RemoveClass(_cls_backdropUp);
  _dialogBox.RemoveClass(_cls_boxUp);
  FinishClosing();
}

// Does not make the element visible; the caller has to, because `FinishClosing` hides it after
// each showing.
void Dialog::PlayPopup() {
  _isShowingDialogBox = true;
  ResetTransition();
  RemoveClass(_cls_backdropDown).AddClass(_cls_backdropUp);
  AtTheLatest(kLongestDarkening, &Dialog::RaiseBox);
}

void Dialog::PlayPopDown() {
  // The flag stays true as well, which is why a kept dialog goes on answering presses.
  if (_keepDialog) return;
  _isShowingDialogBox = false;
  RemoveClass(_cls_backdropUp).AddClass(_cls_backdropDown);
  _dialogBox.RemoveClass(_cls_boxUp).AddClass(_cls_boxDown);
  AtTheLatest(kLongestClosing, &Dialog::FinishClosing);
}

// Puts the box back to its hidden start, also when it is still up from a dialog that is being
// replaced.
void Dialog::ResetTransition() {
  _dialogBox.AddClass(_cls_boxHidden).RemoveClass(_cls_boxDown).RemoveClass(_cls_boxUp);
}

void Dialog::ApplyAttributes(const UI::Attributes& attributes) {
  Element::ApplyAttributes(attributes);
  setMessage(attributes.GetString("message", "Hello!"));
  setWidth(attributes.GetFloat("width", 700));
  // Before the header height, so that the body is computed from this value: by default 400 - 80 =
  // 320.
  setHeight(attributes.GetFloat("height", 400));
  setHeaderHeight(attributes.GetFloat("header-height", 80));
  setButtonHeight(attributes.GetFloat("button-height", 95));
  setButtonWidth(attributes.GetFloat("button-width", kWidestButton));
}

// Writes the measured sizes back as explicit styles and resets the corners to 0. `onLoad` comes
// last so that whatever it sets is not overwritten.
void Dialog::OnFirstLayout() {
  Off(_firstLayoutHandler);
  UpdateSizeProperties(width(), height(), headerHeight(), buttonHeight(), buttonWidth());
  if (onLoad) onLoad();
}

void Dialog::Answer(bool response, bool cancelled) {
  // Drops a second press while the box is closing, so one showing is answered once unless it is
  // kept.
  if (!_isShowingDialogBox) return;
  SoundManager::Play(AudioClips::ButtonClick);
  CallBack(response, cancelled);
  // If the callback has shown a kept dialog, this returns early and that dialog stays.
  PlayPopDown();
}

// On a copy, because the callback may show another dialog and so replace itself.
void Dialog::CallBack(bool response, bool cancelled) const {
  // An empty callback tests false, and the dialog then closes without telling anyone.
  if (const DialogCallback callback = _dialogCallback) callback(response, cancelled);
}

// Reached from the transition's end or from the timer. Stopping the timer keeps the later of the
// two from repeating the step.
void Dialog::RaiseBox() {
  _nextStep.Stop();
  _dialogBox.RemoveClass(_cls_boxHidden).AddClass(_cls_boxUp);
}

// Stopping the timer also cancels a box that was still due to rise, which would otherwise come up
// on a hidden dialog.
void Dialog::FinishClosing() {
  _nextStep.Stop();
  setVisible(false);
  _dialogBox.AddClass(_cls_boxHidden);
  RemoveClass(_cls_backdropDown);
}

// No transition runs, and so none ends, when a dialog replaces another or closes before its box has come up. Without
// this the backdrop would then block the screen for good.
void Dialog::AtTheLatest(Seconds delay, void (Dialog::*step)()) {
  // Unscaled time, so the dialog still opens and closes while the game's time is slowed or
  // stopped.
  _nextStep.Start(
      delay, [this, step] { (this->*step)(); }, TimeBase::Unscaled);
}

}  // namespace Poker
