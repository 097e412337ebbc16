// Hands work from any thread to the main thread, which runs it in the next frame in the order it was queued. Callers
// read `instance` and skip their work when there is none. The dispatcher outlives scene loads.
#pragma once

#include <functional>
#include <future>

#include "platform/runtime/Component.h"
#include "platform/runtime/Task.h"

namespace Poker {

class MainThreadDispatcher final : public Singleton<MainThreadDispatcher> {
 public:
  // Starts a coroutine. It is given the dispatcher's lifetime to wait with, so that it ends with the dispatcher.
  using TimedRoutine = std::function<Task(CancellationToken owner)>;

  static bool Exists() { return instance != nullptr; }

  // A job that throws is reported, and those behind it still run.
  void Enqueue(TimedRoutine routine);
  void Enqueue(std::function<void()> action);
  // The future is ready once the action has run, and holds its failure if it threw.
  std::future<void> EnqueueAsync(std::function<void()> action);

  // A routine that calls the action as it starts, and ends a frame later.
  static TimedRoutine ActionWrapper(std::function<void()> action);

 private:
  void OnCreate() override;
  void Update() override;
};

}  // namespace Poker
