// How every part of the game talks to the player: a modal dialog, a toast and a loading overlay. Calls go to the one
// registered `DialogHost`. Without one, as on a table server, they do nothing and every query answers false.
#pragma once

#include <chrono>
#include <concepts>
#include <functional>
#include <optional>
#include <string>

namespace Poker {

// Yes and OK answer (true, false), No (false, false), Cancel and a force-hide (false, true). It runs before the dialog
// starts to close, so a dialog shown from inside it is closed too: show the next one after a delay.
using DialogCallback = std::function<void(bool response, bool cancelled)>;

enum class ToastPostion { Top = 0, Cetner = 1, Bottom = 2 };

// Everything that describes one showing of the dialog.
struct DialogRequest {
  std::string header{};
  std::string msg{};
  std::string yesButtonText{};
  std::optional<std::string> noButtonText{};  // Absent for a one-button dialog.
  bool showCancelButton = false;
  std::string cancelButtonText = "Cancel";
  DialogCallback callback{};
  bool keepDialog = false;  // Stays on screen after an answer and ignores force-hides.
};

// What stands behind `DialogBox`. A host that is destroyed gives up its registration.
class DialogHost {
 public:
  DialogHost() = default;
  DialogHost(const DialogHost&) = delete;
  DialogHost& operator=(const DialogHost&) = delete;
  virtual ~DialogHost();

  virtual void ShowDialogBox(DialogRequest request) = 0;
  virtual void ForceHideDialogBox() = 0;
  virtual void ForceHideDialogBoxWithoutCallback() = 0;

  virtual void ShowToastMessage(const std::string& message, std::chrono::duration<double> exitDelay,
                                ToastPostion toastPosition) = 0;
  virtual void ForceHideToastMessage() = 0;

  virtual void ShowLoadingScreen(const std::string& label, bool canCancel, std::function<void()> cancelCallback) = 0;
  virtual void HideLoadingScreenWithoutCallback() = 0;
  virtual bool HideLoadingScreenWithCancelCallback() = 0;

  virtual bool isShowingDialog() const = 0;
  virtual bool isShowingLoadingScreen() const = 0;
  virtual bool isShowingToastMessage() const = 0;
};

class DialogBox {
 public:
  // A bool that a string literal does not convert to, so that a fourth text selects the yes-and-no dialog.
  struct Flag {
    Flag(std::same_as<bool> auto isSet) : value(isSet) {}  // NOLINT(google-explicit-constructor)
    bool value;
  };

  DialogBox() = delete;

  // The first registration wins.
  static void SetDialogInstance(DialogHost& instance);

  // One button, and Cancel if asked for.
  static void ShowDialogBox(std::string header = "Message", std::string msg = "Hello world!",
                            std::string okButtonText = "OK", Flag showCancelButton = false,
                            DialogCallback callback = {}, bool keepDialog = false);
  // Yes and no, and Cancel if asked for.
  static void ShowDialogBox(std::string header, std::string msg, std::string yesButtonText, std::string noButtonText,
                            bool showCancelButton = false, DialogCallback callback = {});
  // Yes and no, with the text of the cancel button given.
  static void ShowDialogBox(std::string header, std::string msg, std::string yesButtonText, std::string noButtonText,
                            bool showCancelButton, std::string cancelButtonText, DialogCallback callback);
  // A kept one-button dialog that stays for as long as its host: the game cannot go on past it, so every later dialog
  // is dropped and every force-hide ignored.
  static void ShowFinalDialogBox(std::string header, std::string msg, std::string okButtonText,
                                 DialogCallback callback);
  // Hides the dialog at once and answers (false, true). A kept dialog is left alone.
  static void ForceHideDialogBox();
  static void ForceHideDialogBoxWithoutCallback();

  static void ShowToastMessage(const std::string& message = "Hello! This is a test message.",
                               std::chrono::duration<double> exitDelay = std::chrono::seconds(2),
                               ToastPostion toastPosition = ToastPostion::Bottom);
  static void ForceHideToastMessage();

  static void ShowLoadingScreen(const std::string& label = "Please wait..", bool canCancel = false,
                                std::function<void()> cancelCallback = {});
  static void HideLoadingScreenWithoutCallback();
  // Cancels an overlay that offers Cancel and answers true; any other overlay stays.
  static bool HideCancellableLoadingScreenWithCallback();

  static bool isShowingDialog();
  static bool isShowingLoadingScreen();
  static bool isShowingToastMessage();
};

}  // namespace Poker
