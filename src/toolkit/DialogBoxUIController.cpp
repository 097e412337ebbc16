/*
 * Builds the loading overlay, the dialog and the toast under one root, hidden at first, and then
 * registers itself as the host behind `DialogBox`. Each request is turned into calls on the
 * matching element, after a check that the element is still there. The dialog is dressed from the
 * settings once it has its first layout, the other two as they are created. Hiding a toast
 * replaces the element, so `_toastMessage` refers to a different one afterwards.
 */
#include "toolkit/DialogBoxUIController.h"

#include "platform/runtime/Log.h"
#include "toolkit/LoadingScreen.h"
#include "toolkit/Toast.h"

namespace Poker {
namespace {

// Logs the missing element under the operation's name and lets the caller skip the call.
template <class T>
bool Exists(const Handle<T>& element, std::string_view operation) {
  if (!element) Log::Error("{}: Null reference", operation);
  return static_cast<bool>(element);
}

}  // namespace

DialogBoxUIController::DialogBoxUIController(UI::Element& root, DialogBoxSettings settings)
    : _settings(std::move(settings)), _root(&root) {}

void DialogBoxUIController::OnCreate() {
  // The root itself takes no presses, so it does not block what lies beneath it.
  _root->style().setPointerEvents(UI::PointerEvents::None);

  _loadingScreen = &_root->Emplace<LoadingScreen>();
  _loadingScreen->setVisible(false);
  _loadingScreen->UpdateLoadingIconImage(_settings.loadingIcon);
  _loadingScreen->UpdateFontProperties(_settings.loadingFont, _settings.loadingFontSize);

  _dialog = &_root->Emplace<Dialog>();
  _dialog->setVisible(false);
  // Dressing has to wait for the first layout: the dialog then rewrites its own sizes and sets its
  // corners to 0, which would undo a radius applied here.
  _dialog->onLoad = [this] { DressDialog(); };

  AddToast(ToastPostion::Bottom);
  // Last, so that a call arriving through `DialogBox` finds all three elements in place.
  DialogBox::SetDialogInstance(*this);
}

// Removes the elements only. The registration lasts until the `DialogHost` destructor runs.
void DialogBoxUIController::OnDestroy() {
  if (_loadingScreen) _loadingScreen->Remove();
  if (_dialog) _dialog->Remove();
  if (_toastMessage) _toastMessage->Remove();
}

// Reuses the one dialog, so a request made while another is showing overwrites its texts and
// callback, and the earlier one is never answered.
void DialogBoxUIController::ShowDialogBox(DialogRequest request) {
  if (!Exists(_dialog, "ShowDialogBox")) return;
  _dialog->title().setText(std::move(request.header));
  _dialog->setMessage(std::move(request.msg));
  _dialog->yesButton().setText(std::move(request.yesButtonText));
  _dialog->noButton().setText(request.noButtonText.value_or(""));
  // Decided by presence, not by text: an empty string still gives a button, an absent one gives
  // none.
  _dialog->noButton().setDisplayed(request.noButtonText.has_value());
  _dialog->cancelButton().setText(std::move(request.cancelButtonText));
  // The dialog hides itself after each closing and does not make itself visible again.
  _dialog->setVisible(true);
  _dialog->ToggleShowCancelButton(request.showCancelButton);
  // Set before the showing starts, so that a press cannot reach the previous callback.
  _dialog->OnShowDialog(std::move(request.callback));
  _dialog->ShowDialogBox(request.keepDialog);
  // Clears a toast away from the dialog; the toast element is rebuilt even if none was showing.
  ForceHideToastMessage();
}

void DialogBoxUIController::ForceHideDialogBox() {
  if (Exists(_dialog, "ForceHideDialogBox")) _dialog->ForceHideDialogBox(true);
}

void DialogBoxUIController::ForceHideDialogBoxWithoutCallback() {
  if (Exists(_dialog, "ForceHideDialogBox")) _dialog->ForceHideDialogBox(false);
}

void DialogBoxUIController::ShowToastMessage(const std::string& message, Seconds exitDelay,
                                             ToastPostion toastPosition) {
  if (Exists(_toastMessage, "ShowToastMessage")) _toastMessage->ShowToastMessage(message, exitDelay, toastPosition);
}

// A fresh toast takes the place of the old one, and with it goes whatever the old one had scheduled.
void DialogBoxUIController::ForceHideToastMessage() {
  if (!Exists(_toastMessage, "ForceHideToastMessage")) return;
  // Read before the removal, so that the new toast keeps the position of the old one.
  const ToastPostion position = _toastMessage->showAt();
  _toastMessage->Remove();
  AddToast(position);
}

void DialogBoxUIController::ShowLoadingScreen(const std::string& label, bool canCancel,
                                              std::function<void()> cancelCallback) {
  if (Exists(_loadingScreen, "ShowLoadingScreen")) _loadingScreen->Show(label, canCancel, std::move(cancelCallback));
}

void DialogBoxUIController::HideLoadingScreenWithoutCallback() {
  if (Exists(_loadingScreen, "HideLoadingScreenWithoutCallback")) _loadingScreen->HideWithoutCancelCallback();
}

bool DialogBoxUIController::HideLoadingScreenWithCancelCallback() {
  // A missing overlay counts as nothing cancelled and gives false.
  return Exists(_loadingScreen, "HideLoadingScreenWithCancelCallback") && _loadingScreen->HideWithCancelCallback();
}

// The queries treat a missing element as not showing and log nothing.
bool DialogBoxUIController::isShowingDialog() const { return _dialog && _dialog->isShowingDialogBox(); }

bool DialogBoxUIController::isShowingLoadingScreen() const {
  return _loadingScreen && _loadingScreen->isShowingLoadingScreen();
}

bool DialogBoxUIController::isShowingToastMessage() const {
  return _toastMessage && _toastMessage->isShowingToastMessage();
}

// Needs no check of the handle, as it runs from the dialog's own `onLoad`.
void DialogBoxUIController::DressDialog() {
  _dialog->UpdateSizeProperties(_settings.totalWidth, _settings.totalHeight, _settings.headerHeight,
                                _settings.buttonHeight, _settings.buttonWidthInPercent, _settings.cornerRadius);
  _dialog->UpdateFontProperties(_settings.title, _settings.message, _settings.button);
  _dialog->UpdateBackgroundColorProperties(_settings.colors);
  // Parts with an empty sprite are skipped and show the colours set just before.
  _dialog->UpdateBackgroundImageProperties(_settings.sprites, _settings.spriteTints);
}

// Also serves `ForceHideToastMessage`, so whatever a toast needs has to be set here, or it would
// be lost with the first replacement.
void DialogBoxUIController::AddToast(ToastPostion position) {
  _toastMessage = &_root->Emplace<Toast>();
  _toastMessage->setShowAt(position);
  _toastMessage->setVisible(false);
  _toastMessage->UpdateFontProperties(_settings.toastFont, _settings.toastFontSize);
}

}  // namespace Poker
