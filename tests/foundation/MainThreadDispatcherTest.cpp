/*
 * Checks that work handed to the dispatcher from other threads runs on the main thread at the next
 * step. It covers the order of jobs, where their exceptions go, and how long a routine keeps
 * running.
 */
#include "foundation/MainThreadDispatcher.h"

#include <thread>

#include "support/RuntimeTest.h"

namespace Poker {
namespace {

class MainThreadDispatcherTest : public Testing::RuntimeTest {
 protected:
  MainThreadDispatcher& dispatcher = scene().Add<MainThreadDispatcher>();
};

// The count rises only after a wait has ended, so the frame that starts the routine is not
// counted.
Task CountFrames(CancellationToken owner, int* frames) {
  for (;; ++*frames) co_await NextFrame(owner);
}

TEST_F(MainThreadDispatcherTest, JobsOfAnotherThreadRunHereInOrderWithinOneFrame) {
  std::string ran;
  const auto note = [&ran, main = std::this_thread::get_id()](char job) {
    ran += std::this_thread::get_id() == main ? job : '?';
  };
  // The thread is joined at once, so both jobs are queued before the first check. Job 'a' queues
  // 'c' behind 'b' while running, and the same step still runs it.
  std::jthread([&] {
    dispatcher.Enqueue([&] {
      note('a');
      dispatcher.Enqueue([&] { note('c'); });
    });
    dispatcher.Enqueue([&] { note('b'); });
  }).join();
  EXPECT_EQ(ran, "");
  Step();
  EXPECT_EQ(ran, "abc");
}

TEST_F(MainThreadDispatcherTest, AFailureEndsOnlyItsOwnJob) {
  std::future<void> failing = dispatcher.EnqueueAsync([] { throw std::range_error("awaited"); });
  dispatcher.Enqueue([] { throw std::range_error("unattended"); });
  std::future<void> last = dispatcher.EnqueueAsync([] {});
  Step();
  ASSERT_EQ(last.wait_for(0s), std::future_status::ready);
  EXPECT_THROW(failing.get(), std::range_error);
  // The awaited exception travels through its future, so only the unattended one is reported here.
  EXPECT_EQ(TakeFailures().size(), 1U);
}

TEST_F(MainThreadDispatcherTest, ARoutineOutlivesSceneLoadsButNotTheDispatcher) {
  int frames = 0;
  dispatcher.Enqueue([&](CancellationToken owner) { return CountFrames(owner, &frames); });
  scene().Define("Next", [](Scene& next) { next.Add<MainThreadDispatcher>(); });
  scene().Load("Next");
  Step();
  Step();
  EXPECT_EQ(MainThreadDispatcher::instance, &dispatcher);

  dispatcher.sceneObject().Destroy();
  Step();
  // The first step starts the routine, the second counts one frame, and the third finds its owner
  // gone.
  EXPECT_EQ(frames, 1);
  EXPECT_FALSE(MainThreadDispatcher::Exists());
}

}  // namespace
}  // namespace Poker
