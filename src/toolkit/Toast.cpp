/*
 * Takes the label through a short wait, a fade-in, a stay and a fade-out. ShowToastMessage starts
 * _scheduleShow, which calls Fade; when the fade ends, OnFadeEnded either starts _scheduleExit or
 * takes the label off display. The exit timer calls HideToastMessage, which fades again.
 * _isShowingToastMessage tells Fade and OnFadeEnded which way the toast is going.
 */
#include "toolkit/Toast.h"

#include <array>

#include "toolkit/ExclusiveClass.h"
#include "toolkit/ResourceUrls.h"

namespace Poker {
namespace {

constexpr std::array kPositionClasses{"toast-pos-top", "toast-pos-center", "toast-pos-bottom"};
constexpr Seconds kShowDelay = 25ms;
constexpr Seconds kFadeDelay = 10ms;

}  // namespace

Toast::Toast()
    : Element({}, "main-container"), _label(DialogParts::AddLabel(*this, "toast-label", "toast-message", "Hi!")) {
  AddStyleSheet(ResourceUrls::kDialogBoxStyle);
  style().setPointerEvents(UI::PointerEvents::None);
  for (const char* position : kPositionClasses) _label.AddClass(position);
  _label.On<UI::TransitionEndEvent>([this](const UI::TransitionEndEvent& event) {
    // While a new message waits for its fade-in, what ends is the fade of the one before.
    if (event.property == UI::Property::Opacity && !_scheduleShow.isRunning()) OnFadeEnded();
  });
}

void Toast::ShowToastMessage(std::string msg, Seconds toastDuration, ToastPostion toastPosition) {
  if (_disabled) return;
  setMessage(std::move(msg));
  // The exit timer runs only once the fade-in is over. The stay then starts anew, 2.7 seconds
  // counting as 2, and the position asked for is not applied.
  if (_scheduleExit.isRunning()) {
    ScheduleExit(std::chrono::floor<std::chrono::seconds>(toastDuration));
    return;
  }
  _isShowingToastMessage = true;
  setShowAt(toastPosition);
  _toastDuration = toastDuration;
  _scheduleShow.Start(
      kShowDelay, [this] { Fade(); }, TimeBase::Unscaled);
}

void Toast::HideToastMessage() {
  _isShowingToastMessage = false;
  // Neither a fade-in that still waits nor an earlier exit may fire after the hide.
  _scheduleShow.Stop();
  _scheduleExit.Stop();
  Fade();
}

void Toast::setShowAt(ToastPostion position) {
  _showAt = position;
  SetExclusiveClass(_label, kPositionClasses, position);
}

void Toast::ApplyAttributes(const UI::Attributes& attributes) {
  using enum ToastPostion;
  Element::ApplyAttributes(attributes);
  setMessage(attributes.GetString("message", "Hi!"));
  setShowAt(attributes.GetEnum("show-at", Bottom, {{"Top", Top}, {"Cetner", Cetner}, {"Bottom", Bottom}}));
}

void Toast::Fade() {
  if (_isShowingToastMessage) {
    // Without a transition the opacity drops to 0 at once, so the fade-in starts from nothing even
    // if a fade-out was under way.
    _label.style().setTransition({}).setOpacity(0);
    setVisible(true);
    _label.setDisplayed(true);
  }
  const float target = _isShowingToastMessage ? 1 : 0;
  // At the default speed a fade-in ends about 285 ms after the call: 25 of waiting, 10 of delay
  // and 250 of fading.
  _label.style().setTransition({{UI::Property::Opacity, _tweenduration, kFadeDelay}}).setOpacity(target);
  // With nothing to fade, or before the label's first frame, no transition starts and so none will end.
  if (_label.resolvedStyle().opacity == target) OnFadeEnded();
}

void Toast::OnFadeEnded() {
  if (_isShowingToastMessage) {
    ScheduleExit(_toastDuration);
  } else {
    _label.style().setTransition({});
    _label.setDisplayed(false);
  }
}

void Toast::ScheduleExit(Seconds delay) {
  _scheduleExit.Start(
      delay, [this] { HideToastMessage(); }, TimeBase::Unscaled);
}

}  // namespace Poker
