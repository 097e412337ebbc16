// The dialog host of the game: it puts a loading overlay, a dialog and a toast into a layer of the UI, in that order
// from back to front, and serves `DialogBox` with them.
#pragma once

#include "platform/runtime/Component.h"
#include "toolkit/DialogBox.h"
#include "toolkit/DialogBoxSettings.h"

namespace Poker {

class LoadingScreen;
class Toast;

class DialogBoxUIController final : public Component, public DialogHost {
 public:
  // `root` should cover the panel and lie above the screens; it is made to let taps through.
  explicit DialogBoxUIController(UI::Element& root, DialogBoxSettings settings = DialogBoxSettings::Themed());

  void ShowDialogBox(DialogRequest request) override;
  void ForceHideDialogBox() override;
  void ForceHideDialogBoxWithoutCallback() override;

  void ShowToastMessage(const std::string& message, Seconds exitDelay, ToastPostion toastPosition) override;
  void ForceHideToastMessage() override;

  void ShowLoadingScreen(const std::string& label, bool canCancel, std::function<void()> cancelCallback) override;
  void HideLoadingScreenWithoutCallback() override;
  bool HideLoadingScreenWithCancelCallback() override;

  bool isShowingDialog() const override;
  bool isShowingLoadingScreen() const override;
  bool isShowingToastMessage() const override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void DressDialog();
  void AddToast(ToastPostion position);

  DialogBoxSettings _settings;
  Handle<UI::Element> _root;
  Handle<LoadingScreen> _loadingScreen;
  Handle<Dialog> _dialog;
  Handle<Toast> _toastMessage;
};

}  // namespace Poker
