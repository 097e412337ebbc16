/*
 * Forwards static calls to one registered host, held in a file-level pointer. All the dialog
 * overloads build a `DialogRequest` and pass through `Show`, the single place where requests are
 * dropped after a final dialog. Toasts and the loading overlay go straight to the host and are not
 * affected by that. The host's destructor resets both pieces of state, so another host can
 * register afterwards.
 */
#include "toolkit/DialogBox.h"

#include "platform/runtime/Log.h"

namespace Poker {
namespace {

constexpr auto _errorMessage =
    "Dialog instance not found. Put a DialogBoxUIController into the scene; it registers itself through "
    "DialogBox::SetDialogInstance.";

// Not owned; the host clears it in its destructor.
DialogHost* _dialogInstance = nullptr;
bool _showsFinalDialog = false;

// For calls whose missing host is worth an error in the log. Those that test the pointer
// themselves stay silent without one.
DialogHost* HostOrError() {
  if (_dialogInstance == nullptr) Log::Error(_errorMessage);
  return _dialogInstance;
}

void Show(DialogRequest request) {
  // Dropped without a log entry, and the request's callback never runs.
  if (_showsFinalDialog) return;
  if (DialogHost* host = HostOrError()) host->ShowDialogBox(std::move(request));
}

}  // namespace

DialogHost::~DialogHost() {
  // A host whose registration was ignored must not clear that of the one in use.
  if (_dialogInstance != this) return;
  _dialogInstance = nullptr;
  // The final dialog went with its host; left set, this would block every dialog of the next one.
  _showsFinalDialog = false;
}

void DialogBox::SetDialogInstance(DialogHost& instance) {
  // Registering the same host twice ends here too, with the warning.
  if (_dialogInstance != nullptr) {
    Log::Warning("Dialog instance is already set. Ignoring the new assignment.");
    return;
  }
  _dialogInstance = &instance;
}

void DialogBox::ShowDialogBox(std::string header, std::string msg, std::string okButtonText, Flag showCancelButton,
                              DialogCallback callback, bool keepDialog) {
  // `noButtonText` stays absent, and that is what makes the host leave out the No button.
  Show({.header = std::move(header),
        .msg = std::move(msg),
        .yesButtonText = std::move(okButtonText),
        .showCancelButton = showCancelButton.value,
        .callback = std::move(callback),
        .keepDialog = keepDialog});
}

void DialogBox::ShowDialogBox(std::string header, std::string msg, std::string yesButtonText, std::string noButtonText,
                              bool showCancelButton, DialogCallback callback) {
  ShowDialogBox(std::move(header), std::move(msg), std::move(yesButtonText), std::move(noButtonText), showCancelButton,
                "Cancel", std::move(callback));
}

void DialogBox::ShowDialogBox(std::string header, std::string msg, std::string yesButtonText, std::string noButtonText,
                              bool showCancelButton, std::string cancelButtonText, DialogCallback callback) {
  // `noButtonText` always holds a value here, so No is displayed even if its text is empty.
  Show({.header = std::move(header),
        .msg = std::move(msg),
        .yesButtonText = std::move(yesButtonText),
        .noButtonText = std::move(noButtonText),
        .showCancelButton = showCancelButton,
        .cancelButtonText = std::move(cancelButtonText),
        .callback = std::move(callback)});
}

void DialogBox::ShowFinalDialogBox(std::string header, std::string msg, std::string okButtonText,
                                   DialogCallback callback) {
  Show({.header = std::move(header),
        .msg = std::move(msg),
        .yesButtonText = std::move(okButtonText),
        .callback = std::move(callback),
        .keepDialog = true});
  // Set only after `Show`, which would otherwise drop this very request. Without a host it stays
  // false, so that a host registered later can still show dialogs.
  _showsFinalDialog = _dialogInstance != nullptr;
}

void DialogBox::ForceHideDialogBox() {
  // The test for the final dialog is made here, before the host is asked.
  if (_dialogInstance != nullptr && !_showsFinalDialog) _dialogInstance->ForceHideDialogBox();
}

void DialogBox::ForceHideDialogBoxWithoutCallback() {
  if (_dialogInstance != nullptr && !_showsFinalDialog) _dialogInstance->ForceHideDialogBoxWithoutCallback();
}

void DialogBox::ShowToastMessage(const std::string& message, std::chrono::duration<double> exitDelay,
                                 ToastPostion toastPosition) {
  if (DialogHost* host = HostOrError()) host->ShowToastMessage(message, exitDelay, toastPosition);
}

void DialogBox::ForceHideToastMessage() {
  if (DialogHost* host = HostOrError()) host->ForceHideToastMessage();
}

void DialogBox::ShowLoadingScreen(const std::string& label, bool canCancel, std::function<void()> cancelCallback) {
  // Does nothing without a host and logs no error, unlike the calls that hide the overlay.
  if (_dialogInstance != nullptr) _dialogInstance->ShowLoadingScreen(label, canCancel, std::move(cancelCallback));
}

void DialogBox::HideLoadingScreenWithoutCallback() {
  if (DialogHost* host = HostOrError()) host->HideLoadingScreenWithoutCallback();
}

bool DialogBox::HideCancellableLoadingScreenWithCallback() {
  DialogHost* host = HostOrError();
  // False without a host, the same answer as when nothing was cancelled.
  return host != nullptr && host->HideLoadingScreenWithCancelCallback();
}

bool DialogBox::isShowingDialog() { return _dialogInstance != nullptr && _dialogInstance->isShowingDialog(); }

bool DialogBox::isShowingLoadingScreen() {
  return _dialogInstance != nullptr && _dialogInstance->isShowingLoadingScreen();
}

bool DialogBox::isShowingToastMessage() {
  return _dialogInstance != nullptr && _dialogInstance->isShowingToastMessage();
}

}  // namespace Poker
