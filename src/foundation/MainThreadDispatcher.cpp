#include "foundation/MainThreadDispatcher.h"

#include <deque>
#include <memory>
#include <mutex>

#include "platform/runtime/Failure.h"
#include "platform/runtime/SceneObject.h"

namespace Poker {
namespace {

// The queue belongs to the process, so that jobs wait rather than vanish while no dispatcher runs. The lock is
// re-entrant because a job may queue further jobs.
std::recursive_mutex queueLock;
std::deque<MainThreadDispatcher::TimedRoutine> executionQueue;

Task CallAndWaitAFrame(std::function<void()> action, CancellationToken owner) {
  action();
  co_await NextFrame(owner);
}

}  // namespace

void MainThreadDispatcher::Enqueue(TimedRoutine routine) {
  const std::scoped_lock lock(queueLock);
  executionQueue.emplace_back(std::move(routine));
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) { Enqueue(ActionWrapper(std::move(action))); }

MainThreadDispatcher::TimedRoutine MainThreadDispatcher::ActionWrapper(std::function<void()> action) {
  return [action = std::move(action)](CancellationToken owner) { return CallAndWaitAFrame(action, std::move(owner)); };
}

std::future<void> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
  const auto task = std::make_shared<std::packaged_task<void()>>(std::move(action));
  auto result = task->get_future();
  Enqueue([task] { (*task)(); });
  return result;
}

void MainThreadDispatcher::OnCreate() { sceneObject().KeepAcrossScenes(); }

void MainThreadDispatcher::Update() {
  const std::scoped_lock lock(queueLock);
  while (!executionQueue.empty()) {
    const auto job = std::move(executionQueue.front());
    executionQueue.pop_front();
    Failure::Contain([&] { job(lifetime()); });
  }
}

}  // namespace Poker
