// A dialog host with no screen: while it lives it records what `DialogBox` is asked to show, and a test answers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "toolkit/DialogBox.h"

namespace Poker {

// Showing something appends it to a list and sets a flag, and closing changes only the flag, so
// the lists keep what was shown for a test to read. An answer goes to the newest dialog.
class RecordingDialogHost final : public DialogHost {
 public:
  RecordingDialogHost() { DialogBox::SetDialogInstance(*this); }

  std::vector<DialogRequest> dialogs;
  std::vector<std::string> toasts;
  std::vector<std::string> loadingLabels;

  // The message of the latest dialog, or nothing.
  std::string lastMessage() const { return dialogs.empty() ? "" : dialogs.back().msg; }
  std::string lastToast() const { return toasts.empty() ? "" : toasts.back(); }

  void PressYes() { Answer(true, false); }
  void PressNo() { Answer(false, false); }
  void PressCancel() { Answer(false, true); }

  void ShowDialogBox(DialogRequest request) override {
    dialogs.push_back(std::move(request));
    _showingDialog = true;
    _showingToast = false;
  }
  void ForceHideDialogBox() override {
    // Hiding counts as a cancel, so the callback hears (false, true). A dialog with `keepDialog`
    // is left alone and hears nothing.
    if (!IsKept()) PressCancel();
  }
  void ForceHideDialogBoxWithoutCallback() override { _showingDialog = IsKept(); }

  void ShowToastMessage(const std::string& message, std::chrono::duration<double>, ToastPostion) override {
    toasts.push_back(message);
    _showingToast = true;
  }
  void ForceHideToastMessage() override { _showingToast = false; }

  void ShowLoadingScreen(const std::string& label, bool canCancel, std::function<void()> cancelCallback) override {
    loadingLabels.push_back(label);
    _showingLoadingScreen = true;
    _canCancel = canCancel;
    _onCancel = std::move(cancelCallback);
  }
  void HideLoadingScreenWithoutCallback() override { _showingLoadingScreen = _canCancel = false; }
  bool HideLoadingScreenWithCancelCallback() override {
    // The flag is cleared before the callback runs, so a callback that comes back here gets false
    // instead of running again. A screen that cannot be cancelled stays up.
    if (!std::exchange(_canCancel, false)) return false;
    if (const auto onCancel = _onCancel) onCancel();
    _showingLoadingScreen = false;
    return true;
  }

  bool isShowingDialog() const override { return _showingDialog; }
  bool isShowingLoadingScreen() const override { return _showingLoadingScreen; }
  bool isShowingToastMessage() const override { return _showingToast; }

 private:
  // `_showingDialog` is tested first because `dialogs` may be empty, and it is set only after a
  // push.
  bool IsKept() const { return _showingDialog && dialogs.back().keepDialog; }

  // Like the real dialog, it calls back first and closes afterwards.
  void Answer(bool response, bool cancelled) {
    if (!_showingDialog) return;
    // The callback is copied out because it may show another dialog, and growing `dialogs` would
    // move the stored one while it runs.
    if (const DialogCallback callback = dialogs.back().callback) callback(response, cancelled);
    _showingDialog = IsKept();
  }

  bool _showingDialog = false;
  bool _showingToast = false;
  bool _showingLoadingScreen = false;
  bool _canCancel = false;
  std::function<void()> _onCancel;
};

}  // namespace Poker
