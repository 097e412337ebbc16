// A short message that fades in, stays for a while and fades out. The game reaches it through `DialogBox`.
#pragma once

#include <string>

#include "platform/runtime/Timer.h"
#include "toolkit/DialogBox.h"
#include "toolkit/DialogParts.h"

namespace Poker {

enum class ToastMode { Show, Hide };

// Layout attributes: "message" and "show-at" (Bottom).
class Toast : public UI::Element {
 public:
  Toast();

  // `toastDuration` counts from the end of the fade-in. A toast that is fully shown only takes the new text, and stays
  // for the whole seconds of the new duration.
  void ShowToastMessage(std::string msg, Seconds toastDuration = 2s, ToastPostion toastPosition = ToastPostion::Bottom);
  // Starts the fade-out now.
  void HideToastMessage();

  // While it is disabled, messages are dropped.
  void Disable() { _disabled = true; }
  void Enable() { _disabled = false; }
  bool disabled() const { return _disabled; }

  void UpdateFontProperties(FontChoice font, float size) { DialogParts::SetFont(_label, font, size); }

  const std::string& message() const { return _label.text(); }
  void setMessage(std::string message) { _label.setText(std::move(message)); }
  ToastPostion showAt() const { return _showAt; }
  void setShowAt(ToastPostion position);
  Seconds tweenduration() const { return _tweenduration; }
  void setTweenduration(Seconds duration) { _tweenduration = duration; }

  // From the call to the start of the fade-out.
  bool isShowingToastMessage() const { return _isShowingToastMessage; }
  bool isAlreadyShowingToastMessage() const { return _isShowingToastMessage; }
  ToastMode toastMode() const { return _isShowingToastMessage ? ToastMode::Show : ToastMode::Hide; }

  void ApplyAttributes(const UI::Attributes& attributes) override;

 private:
  void Fade();
  void OnFadeEnded();
  void ScheduleExit(Seconds delay);

  UI::Label& _label;
  bool _disabled = false;
  Seconds _tweenduration = 0.25s;
  Seconds _toastDuration{};
  bool _isShowingToastMessage = false;
  ToastPostion _showAt = ToastPostion::Top;
  Timer _scheduleShow;
  Timer _scheduleExit;
};

}  // namespace Poker
