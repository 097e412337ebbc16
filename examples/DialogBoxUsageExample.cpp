#include "examples/DialogBoxUsageExample.h"

#include "platform/runtime/Log.h"
#include "toolkit/DialogBox.h"

namespace Poker::Examples {
namespace {

// A dialog and the overlay cover the page's buttons, so what hides them has to come by itself.
constexpr Seconds kTimeToLook = 2s;

void ToastTheAnswer(bool response, bool cancelled) {
  DialogBox::ShowToastMessage(cancelled ? "Cancelled." : response ? "You said yes." : "You said no.");
}

}  // namespace

void DialogBoxUsageExample::ForceHideDialogBox() { DialogBox::ForceHideDialogBox(); }

void DialogBoxUsageExample::ShowToast() {
  DialogBox::ShowToastMessage("Hello! This is a test message.", 4s, ToastPostion::Bottom);
}

void DialogBoxUsageExample::HideToast() { DialogBox::ForceHideToastMessage(); }

void DialogBoxUsageExample::ShowLoadingScreen() { DialogBox::ShowLoadingScreen("Please wait..", false); }

void DialogBoxUsageExample::_HideLoadingScreen() { DialogBox::HideLoadingScreenWithoutCallback(); }

void DialogBoxUsageExample::OnCreate() {
  _page.Get("AskButton").OnClick([] {
    DialogBox::ShowDialogBox("Leave the table?", "You still have <b>1,250</b> chips in front of you. Take them along?",
                             "Yes", "No", true, ToastTheAnswer);
  });
  _page.Get("ForceHideButton").OnClick([this] {
    DialogBox::ShowDialogBox("Alert", "This dialog is hidden again in a moment.", "OK", false, ToastTheAnswer);
    _page.Schedule(kTimeToLook, ForceHideDialogBox);
  });
  _page.Get("ShowToastButton").OnClick(ShowToast);
  _page.Get("HideToastButton").OnClick(HideToast);
  _page.Get("LoadingButton").OnClick([this] {
    ShowLoadingScreen();
    _page.Schedule(kTimeToLook, _HideLoadingScreen);
  });
  _page.Get("CancellableButton").OnClick([] {
    DialogBox::ShowLoadingScreen("Looking for a table..", true, [] { ToastTheAnswer(false, true); });
  });
}

void DialogBoxUsageExample::Start() { Log::Info("Hi"); }

}  // namespace Poker::Examples
