/*
 * Does its counting in AfterUpdate, which moves each running frame's time from TimeLeft to
 * TimeElapsed and reports it; the first frame that finds nothing left stops the timer and calls
 * OnTimeout. TimerOn gates the counting and both kinds of report. The countdown does not raise
 * ElapsedTime itself: that takes a call to SendEventDataOnTimeElapsed.
 */
#include "toolkit/TimerElapsed.h"

#include <cmath>

namespace Poker {

TimerElapsed& TimerElapsed::WaitTimer(TimerElapsed& timerObj, Seconds waitDuration, UpdateCallback SetOnUpdate,
                                      std::function<void()> SetOnTimout, std::function<void(DateTime)> SetOnStart) {
  timerObj.TimeLeft = waitDuration;
  timerObj.OnUpdate = std::move(SetOnUpdate);
  timerObj.OnTimeout = std::move(SetOnTimout);
  timerObj.OnStart = std::move(SetOnStart);
  // Comes last, because it calls OnStart at once.
  timerObj.StartTimer();
  return timerObj;
}

// Here and below a callback is called through a copy, because it may restart or cancel the timer that holds it.
void TimerElapsed::StartTimer() {
  TimeElapsed = {};
  // A start 7.25 seconds into a minute gives 72. The range is 0 to 599, so ids can repeat.
  id = static_cast<int>(Clock::UtcNow().time_since_epoch() % 1min / 100ms);
  if (const auto onStart = OnStart) onStart(Clock::LocalNow());
  TimerOn = true;
}

void TimerElapsed::Pause() {
  isPuased = true;
  TimerOn = false;
}

void TimerElapsed::Resume() {
  if (TimeLeft <= 0s) return;
  isPuased = false;
  TimerOn = true;
}

void TimerElapsed::Cancel() {
  TimerOn = isPuased = false;
  TimeLeft = {};
  OnTimeout = nullptr;
  OnUpdate = nullptr;
  id.reset();
}

void TimerElapsed::ResetTimer(Seconds newTime) {
  TimeLeft = newTime;
  TimeElapsed = {};
}

void TimerElapsed::SetOnUpdate(UpdateCallback callback) const {
  if (!TimerOn || !callback) return;
  const ElapsedEventArgs reading = Reading();
  callback(reading.minutes, reading.seconds);
}

void TimerElapsed::SendEventDataOnTimeElapsed(Seconds deltaTime) {
  if (!TimerOn) return;
  ElapsedEventArgs reading = Reading();
  reading.deltaTime = deltaTime;
  OnElapsedTime(reading);
}

void TimerElapsed::OnElapsedTime(const ElapsedEventArgs& e) {
  if (TimerOn) ElapsedTime.Raise(*this, e);
}

void TimerElapsed::AfterUpdate() {
  if (!TimerOn) return;
  if (TimeLeft > 0s) {
    TimeLeft -= Clock::Delta();
    TimeElapsed += Clock::Delta();
    SetOnUpdate(OnUpdate);
    return;
  }
  // The timer is stopped before the callback runs, so a restart made there is not undone.
  TimerOn = isPuased = false;
  TimeLeft = {};
  if (const auto onTimeout = OnTimeout) onTimeout();
}

// A long last frame can take the time left far below zero; that must not show as a negative time.
ElapsedEventArgs TimerElapsed::Reading() const {
  // With 59.5 seconds left, 60.5 are shown, as 1 minute and 0 seconds; with 0.4 left, 0 and 1.
  const Seconds shown = std::max(TimeLeft + 1s, Seconds::zero());
  return {.timeLeft = TimeLeft,
          .timeElapsed = TimeElapsed,
          .minutes = static_cast<float>(std::floor(shown / 1min)),
          .seconds = static_cast<float>(std::floor(std::fmod(shown.count(), Seconds(1min).count())))};
}

}  // namespace Poker
