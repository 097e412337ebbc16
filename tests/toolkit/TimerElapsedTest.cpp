/*
 * Drives a countdown by hand-sized frames and records its reports of minutes and seconds and its
 * time-outs. Wait starts the shared timer with callbacks that fill both records, which the tests
 * then compare.
 */
#include "toolkit/TimerElapsed.h"

#include <gmock/gmock.h>

#include "support/RuntimeTest.h"

namespace Poker::Testing {
namespace {

using ::testing::ElementsAre;
using Report = std::pair<float, float>;

class TimerElapsedTest : public RuntimeTest {
 protected:
  void Wait(Seconds duration) {
    TimerElapsed::WaitTimer(
        timer, duration, [this](float minutes, float seconds) { reports.emplace_back(minutes, seconds); },
        [this] { ++timeouts; });
  }

  TimerElapsed& timer = scene().Add<TimerElapsed>();
  std::vector<Report> reports;
  int timeouts = 0;
};

TEST_F(TimerElapsedTest, ReportsTheNextWholeSecondAndTimesOutOneFrameAfterTheEnd) {
  Wait(126s);
  // The time left goes to the next whole second, even from an exact one: 125 s reads 2:06, 119.5 s
  // reads 2:00 and 0.2 s reads 0:01. The last frame overshoots and reads 0:00.
  for (const Duration frame : {1000ms, 5500ms, 119300ms, 9000ms}) Step(frame);
  EXPECT_THAT(reports, ElementsAre(Report(2, 6), Report(2, 0), Report(0, 1), Report(0, 0)));
  EXPECT_EQ(timeouts, 0);
  Advance(1s);
  EXPECT_EQ(timeouts, 1);
  EXPECT_EQ(reports.size(), 4U);
  EXPECT_EQ(timer.TimeLeft, 0s);
}

TEST_F(TimerElapsedTest, PausesResumesAndCancels) {
  Wait(3s);
  Step(1s);
  timer.Pause();
  // Paused time does not count, so 1 s + 1 s have elapsed of the 3.
  Step(10s);
  timer.Resume();
  Step(1s);
  EXPECT_EQ(timer.TimeLeft, 1s);
  EXPECT_EQ(timer.TimeElapsed, 2s);
  timer.Cancel();
  // Resume must not revive a cancelled timer.
  timer.Resume();
  Advance(5s);
  EXPECT_FALSE(timer.isTimerOn() || timer.id);
  EXPECT_EQ(timeouts, 0);
}

TEST_F(TimerElapsedTest, TheTimeOutMayStartItAgain) {
  // Only the inner run counts a time-out, so 1 shows that the restart survived the end of the
  // first run.
  TimerElapsed::WaitTimer(timer, 0s, {}, [this] { Wait(1s); });
  Advance(2s);
  EXPECT_EQ(timeouts, 1);
}

TEST_F(TimerElapsedTest, RaisesItsEventOnlyWhileItRuns) {
  std::vector<float> minutes;
  const Subscription listening = timer.ElapsedTime.Subscribe(
      [&](TimerElapsed&, const ElapsedEventArgs& args) { minutes.push_back(args.minutes); });
  timer.SendEventDataOnTimeElapsed(10ms);
  Wait(59.5s);
  timer.SendEventDataOnTimeElapsed(10ms);
  // The call before Wait raises nothing; the later one rounds up to 60 s, which is minute 1.
  EXPECT_THAT(minutes, ElementsAre(1));
}

}  // namespace
}  // namespace Poker::Testing
