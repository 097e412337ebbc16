// Counts seconds down once a frame, reports what is left as minutes and seconds, and calls back when the time is up.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/DateTime.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"

namespace Poker {

struct ElapsedEventArgs {
  Seconds timeLeft{};
  Seconds timeElapsed{};
  float minutes = 0;
  float seconds = 0;
  Seconds deltaTime{};
  std::string message{};
};

class TimerElapsed : public Component {
 public:
  // Both are whole numbers, of the time left plus one second: the last second shows as 0:01.
  using UpdateCallback = std::function<void(float minutes, float seconds)>;

  // Starts `timerObj` afresh, whatever it was doing.
  static TimerElapsed& WaitTimer(TimerElapsed& timerObj, Seconds waitDuration, UpdateCallback SetOnUpdate,
                                 std::function<void()> SetOnTimout = {}, std::function<void(DateTime)> SetOnStart = {});

  void StartTimer();
  void Pause();
  // Only while there is time left.
  void Resume();
  // Stops without the time-out, and forgets the update and time-out callbacks.
  void Cancel();
  // Leaves it running or stopped as it is.
  void ResetTimer(Seconds newTime = {});

  // While it runs, reports the time left to `callback` once, now.
  void SetOnUpdate(UpdateCallback callback) const;
  // While it runs, raises `ElapsedTime` once, now.
  void SendEventDataOnTimeElapsed(Seconds deltaTime);

  bool isTimerOn() const { return TimerOn; }

  bool TimerOn = false;
  UpdateCallback OnUpdate;
  std::function<void()> OnTimeout;  // One frame after the last report. It may start the timer again.
  std::function<void(DateTime)> OnStart;
  std::optional<int> id;  // The tenths of a second into the minute at which it was started.
  Seconds TimeLeft{};
  Seconds TimeElapsed{};
  bool isPuased = false;
  Event<TimerElapsed&, const ElapsedEventArgs&> ElapsedTime;

 protected:
  virtual void OnElapsedTime(const ElapsedEventArgs& e);
  void AfterUpdate() override;

 private:
  ElapsedEventArgs Reading() const;
};

}  // namespace Poker
