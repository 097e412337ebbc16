/*
 * Runs coroutines, timers, cancellation and completions on a clock that the tests move with
 * Advance and Step, so that waits of seconds can be checked to the millisecond. Worker's
 * coroutines write to a list that belongs to the test, which can therefore still be read once the
 * worker is gone. AnswerLater supplies results, failures and cancelled waits for Take to await.
 */
#include "platform/runtime/Task.h"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>

#include "support/RuntimeTest.h"

namespace Poker {
namespace {

using ::testing::ElementsAre;
using TaskTest = Testing::RuntimeTest;

class Worker {
 public:
  explicit Worker(std::vector<int>& steps) : _steps(steps) {}
  const Lifetime& lifetime() const { return _lifetime; }

  Task Count(int upTo, CancellationToken token = {}) {
    for (int i = 1; i <= upTo; ++i) {
      co_await Delay(500ms, token);
      _steps.push_back(i);
    }
  }

  // The operation is taken by value, so the coroutine frame keeps it for as long as it waits.
  Task Take(Async<int> result) {
    const int value = co_await result;
    _steps.push_back(value);
  }

 private:
  std::vector<int>& _steps;
  Lifetime _lifetime;
};

// A negative answer throws after the delay, so the failure reaches whoever awaits the result, not
// the caller that started it.
Async<int> AnswerLater(int answer, CancellationToken token = {}) {
  co_await Delay(1s, token);
  if (answer < 0) throw std::runtime_error("negative");
  co_return answer;
}

TEST_F(TaskTest, WaitsEndExactlyOnTime) {
  std::vector<int> steps;
  Worker worker(steps);
  const Task task = worker.Count(2);
  // The two waits end at 500 and 1000 ms, so one millisecond before the second only the first has
  // ended.
  Advance(999ms);
  EXPECT_THAT(steps, ElementsAre(1));
  Advance(1ms);
  EXPECT_THAT(steps, ElementsAre(1, 2));
  EXPECT_TRUE(task.isDone());
}

TEST_F(TaskTest, NothingResumesIntoADestroyedOwner) {
  std::vector<int> steps;
  auto worker = std::make_unique<Worker>(steps);
  const Task counting = worker->Count(3);
  const Task taking = worker->Take(AnswerLater(7));
  Advance(600ms);
  worker.reset();
  Advance(5s);
  EXPECT_THAT(steps, ElementsAre(1));
  // A task whose owner died is neither running nor done. The answer 7 falls due after 1 s, but
  // Take no longer exists to store it.
  EXPECT_FALSE(counting.isRunning() || counting.isDone() || taking.isRunning());
}

TEST_F(TaskTest, CancellingEndsTheWaitAndAllThatAwaitIt) {
  std::vector<int> steps;
  Worker worker(steps);
  CancellationSource source;
  const Task waiting = worker.Take(AnswerLater(1, source));
  source.Cancel();
  // The source is still cancelled here, so this wait ends as well. Reset makes the source usable
  // for the third call without reviving the first two, which leaves 3 as the only step.
  const Task tooLate = worker.Take(AnswerLater(2, source));
  source.Reset();
  worker.Take(AnswerLater(3, source));
  Advance(2s);
  EXPECT_THAT(steps, ElementsAre(3));
  EXPECT_FALSE(waiting.isRunning() || tooLate.isRunning());
}

// The latest callback runs first, and one may drop another, or a source, while the cancellation goes on.
TEST_F(TaskTest, CancellationCallsBackLatestFirstAndSurvivesWhatTheCallbacksEnd) {
  struct Probe {
    std::vector<int>* order;
    int id;
    CancellationCallback* drop;
    std::unique_ptr<CancellationSource>* release;
  };
  std::vector<int> order;
  auto source = std::make_unique<CancellationSource>();
  const CancellationToken token = *source;
  CancellationCallback first;
  CancellationCallback second;
  CancellationCallback third;
  Probe one{&order, 1, nullptr, nullptr};
  Probe two{&order, 2, nullptr, nullptr};
  // The third probe runs first, drops the second before its turn and deletes the source while
  // Cancel is still running. The first must run all the same, which gives 3, 1.
  Probe three{&order, 3, &second, &source};
  const auto run = [](void* context) {
    auto& probe = *static_cast<Probe*>(context);
    probe.order->push_back(probe.id);
    if (probe.drop != nullptr) probe.drop->Reset();
    if (probe.release != nullptr) probe.release->reset();
  };
  first.Set(token, run, &one);
  second.Set(token, run, &two);
  third.Set(token, run, &three);
  source->Cancel();
  EXPECT_THAT(order, ElementsAre(3, 1));
  EXPECT_TRUE(token.isCancelled());

  CancellationCallback late;
  // The token outlives its source and stays cancelled, so a callback set on it now runs at once,
  // within Set.
  late.Set(token, run, &two);
  EXPECT_THAT(order, ElementsAre(3, 1, 2));
}

TEST_F(TaskTest, ARepeatingCallMayCancelItself) {
  auto source = std::make_unique<CancellationSource>();
  int calls = 0;
  CallRepeating(0s, 1s, *source, [&] {
    // Destroying the source cancels the repetition from inside its own callback, so the count
    // stays at 3 although ten seconds pass. Even with no initial delay, the first call waits for
    // the clock to move.
    if (++calls == 3) source.reset();
  });
  EXPECT_EQ(calls, 0);
  Advance(10s);
  EXPECT_EQ(calls, 3);
}

TEST_F(TaskTest, AFailureTravelsToTheAwaiterAndIsReportedOnceWhenNobodyTakesIt) {
  std::vector<int> steps;
  Worker worker(steps);
  worker.Take(AnswerLater(-1));
  const Async<int> taken = AnswerLater(-1);
  Advance(1s);
  // Get rethrows this failure to the test, which therefore has taken it. The other one ends in a
  // Take whose task nobody holds, so it alone is reported.
  EXPECT_THROW(taken.Get(), std::runtime_error);
  EXPECT_THAT(TakeFailures(), ElementsAre("negative"));
}

TEST_F(TaskTest, ACompletionAnswersOnceOrCancelsItsAwaiter) {
  std::vector<int> steps;
  Worker worker(steps);
  const Completion<int> answered;
  worker.Take(answered.async());
  answered.Resolve(1);
  // The first answer stands: this one is ignored, and a later awaiter still receives 1.
  answered.Resolve(2);
  worker.Take(answered.async());
  // The temporary completion dies unanswered at the end of this statement, which cancels the task
  // awaiting it.
  const Task forgotten = worker.Take(Completion<int>().async());
  EXPECT_THAT(steps, ElementsAre(1, 1));
  EXPECT_FALSE(forgotten.isRunning());
}

TEST_F(TaskTest, TimersFireByDueTimeThenInOrderAndNeverInTheirOwnFrame) {
  std::vector<int> order;
  CallAfter(2s, {}, [&] { order.push_back(3); });
  CallAfter(1s, {}, [&] {
    order.push_back(1);
    CallAfter(0s, {}, [&] { order.push_back(4); });
  });
  CallAfter(1s, {}, [&] { order.push_back(2); });
  // One long frame covers all three due times, yet they run by due time and, when equal, in the
  // order they were made. The timer made during the frame waits for the next one, even though that
  // has no length.
  Step(5s);
  EXPECT_THAT(order, ElementsAre(1, 2, 3));
  Step(0s);
  EXPECT_THAT(order, ElementsAre(1, 2, 3, 4));
}

TEST_F(TaskTest, OnlyGameTimeFollowsTheTimeScale) {
  Clock::setTimeScale(0.5);
  const Task game = CallAfter(1s, {}, nullptr);
  const Task real = CallAfter(1s, {}, nullptr, TimeBase::Unscaled);
  Advance(1s);
  EXPECT_TRUE(real.isDone() && game.isRunning());
  // After one real second at half speed, 0.5 s of game time is left, which takes another real
  // second.
  EXPECT_EQ(Timer::TimeUntilNext(), 1s);
  Advance(1s);
  EXPECT_TRUE(game.isDone());
}

TEST_F(TaskTest, StoppingATimerMayReleaseItsLastOwner) {
  auto timer = std::make_shared<Timer>();
  const std::weak_ptr watcher = timer;
  Timer& running = *timer;
  // The callback now holds the last reference to its own timer, so releasing the callback in Stop
  // destroys the timer during that call. The plain reference is taken beforehand because the move
  // empties the pointer.
  running.Start(1s, [owner = std::move(timer)] {});
  running.Stop();
  EXPECT_TRUE(watcher.expired());
}

TEST_F(TaskTest, AnUnfinishedOperationHasNoResultToTake) {
  const Completion<int> pending;
  EXPECT_THROW(pending.async().Get(), std::logic_error);
}

}  // namespace
}  // namespace Poker
