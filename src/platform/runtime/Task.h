// Coroutines on the frame loop.
//
// A coroutine starts at once and runs to its first wait. Its result may be awaited or dropped; dropping it does not
// stop it. A cancelled wait is never resumed: the coroutine is destroyed where it stands, with those that await it.
//
// A member coroutine of a class with a public `lifetime()`, as every component has, belongs to that object: each of
// its waits also ends with that lifetime.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "platform/runtime/BlockPool.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Timer.h"

namespace Poker {

template <class T>
class Async;

namespace Detail {

// One suspended coroutine. Destroys it when its owner's lifetime or the wait's own token ends.
class Wait {
 public:
  explicit Wait(CancellationToken token) : _token(std::move(token)) {}

  // False when the wait was cancelled beforehand. The coroutine, and this object with it, is then gone.
  bool Begin(std::coroutine_handle<> coroutine, const CancellationToken& owner);
  void End();
  void Resume();
  void Abandon() { _coroutine.destroy(); }

 private:
  static void OnCancel(void* wait) { static_cast<Wait*>(wait)->Abandon(); }

  CancellationToken _token;
  std::coroutine_handle<> _coroutine;
  CancellationCallback _onTokenCancelled;
  CancellationCallback _onOwnerGone;
};

// What the producer of a result shares with the one coroutine that may await it.
struct Outcome {
  enum class Status { Pending, Done, Abandoned };

  Outcome() = default;
  Outcome(const Outcome&) = delete;
  Outcome& operator=(const Outcome&) = delete;
  ~Outcome();

  // The first call counts.
  void Settle(Status result);
  void RethrowFailure();

  Status status = Status::Pending;
  std::exception_ptr failure;
  Wait* waiter = nullptr;
};

template <class T>
struct OutcomeOf : Outcome {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct PromiseBase {
  struct Finish : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const noexcept {
      const auto result = std::move(coroutine.promise().outcome);
      coroutine.destroy();
      result->Settle(Outcome::Status::Done);
    }
  };

  ~PromiseBase() {
    if (outcome) outcome->Settle(Outcome::Status::Abandoned);
  }

  static void* operator new(std::size_t size) { return AllocateBlock(size); }
  static void operator delete(void* frame, std::size_t size) noexcept { FreeBlock(frame, size); }

  Async<T> get_return_object() { return Async<T>(outcome); }
  std::suspend_never initial_suspend() const noexcept { return {}; }
  Finish final_suspend() const noexcept { return {}; }
  void unhandled_exception() { outcome->failure = std::current_exception(); }

  std::shared_ptr<OutcomeOf<T>> outcome = std::allocate_shared<OutcomeOf<T>>(BlockAllocator<OutcomeOf<T>>());
  CancellationToken owner;
};

template <class T>
struct Returning : PromiseBase<T> {
  void return_value(T value) { this->outcome->value.emplace(std::move(value)); }
};

template <>
struct Returning<void> : PromiseBase<void> {
  void return_void() const {}
};

template <class T>
class ResultAwaiter {
 public:
  ResultAwaiter(std::shared_ptr<OutcomeOf<T>> outcome, CancellationToken token)
      : _outcome(std::move(outcome)), _wait(std::move(token)) {}
  ~ResultAwaiter() { _outcome->waiter = nullptr; }

  bool await_ready() const { return false; }

  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> coroutine) {
    // Even a result that is ready is not handed to an owner that went while it was made.
    if (!_wait.Begin(coroutine, coroutine.promise().owner)) return true;
    switch (_outcome->status) {
      case Outcome::Status::Done:
        _wait.End();
        return false;
      case Outcome::Status::Abandoned:
        _wait.Abandon();
        return true;
      case Outcome::Status::Pending:
        _outcome->waiter = &_wait;
        return true;
    }
    return true;
  }

  T await_resume() {
    _outcome->RethrowFailure();
    if constexpr (!std::is_void_v<T>) return std::move(*_outcome->value);
  }

 private:
  std::shared_ptr<OutcomeOf<T>> _outcome;
  Wait _wait;
};

}  // namespace Detail

// The result of a coroutine or of a `Completion`, to be awaited once. A failure that nobody takes is reported
// (Failure.h).
template <class T>
class Async {
 public:
  struct promise_type : Detail::Returning<T> {
    promise_type() = default;

    template <class Owner, class... Args>
    requires requires(Owner& object) { CancellationToken(object.lifetime()); }
    explicit promise_type(Owner& object, Args&...) { this->owner = object.lifetime(); }
  };

  explicit Async(std::shared_ptr<Detail::OutcomeOf<T>> outcome) : _outcome(std::move(outcome)) {}

  // It has returned or failed.
  bool isDone() const { return _outcome->status == Detail::Outcome::Status::Done; }

  // It has neither finished nor been cancelled.
  bool isRunning() const { return _outcome->status == Detail::Outcome::Status::Pending; }

  // Takes the result of a finished operation, or throws its failure. Throws std::logic_error for any other operation.
  T Get() const {
    if (!isDone()) throw std::logic_error("The operation has no result");
    return Detail::ResultAwaiter<T>(_outcome, {}).await_resume();
  }

  // `co_await operation.Unless(token)`: cancelling the token ends the awaiting coroutine, though not the operation.
  Detail::ResultAwaiter<T> Unless(CancellationToken token) const { return {_outcome, std::move(token)}; }
  Detail::ResultAwaiter<T> operator co_await() const { return {_outcome, {}}; }

 private:
  std::shared_ptr<Detail::OutcomeOf<T>> _outcome;
};

using Task = Async<void>;

// A task that has not been started yet.
using Routine = std::function<Task()>;

// A task that is already done: what a function that hands on another's task returns when it has nothing to start.
Task Done();

// Turns a callback into something to await. Copies share one result; when the last goes without having given it,
// the awaiting coroutine is cancelled.
template <class T = void>
class Completion {
 public:
  Async<T> async() const { return Async<T>(_shared->outcome); }

  // Resumes the awaiting coroutine before it returns. Only the first result or failure counts.
  template <class... Value>
  void Resolve(Value&&... value) const {
    const auto outcome = _shared->outcome;
    if (outcome->status != Detail::Outcome::Status::Pending) return;
    outcome->value.emplace(std::forward<Value>(value)...);
    outcome->Settle(Detail::Outcome::Status::Done);
  }

  void Fail(std::exception_ptr failure) const {
    const auto outcome = _shared->outcome;
    if (outcome->status != Detail::Outcome::Status::Pending) return;
    outcome->failure = std::move(failure);
    outcome->Settle(Detail::Outcome::Status::Done);
  }

 private:
  std::shared_ptr<Detail::PromiseBase<T>> _shared =
      std::allocate_shared<Detail::PromiseBase<T>>(Detail::BlockAllocator<Detail::PromiseBase<T>>());
};

// `co_await Delay(500ms, source)` resumes in the first later frame in which that time has passed.
class [[nodiscard]] Delay {
 public:
  explicit Delay(Seconds delay, CancellationToken token = {}, TimeBase base = TimeBase::Scaled)
      : Delay(ToDuration(delay), std::move(token), base) {}

  // A length that the clock's units hold exactly, as `500ms` and `2s` are, needs no rounding. The table waits with
  // these.
  template <class Rep, class Period>
  requires std::integral<Rep> && std::convertible_to<std::chrono::duration<Rep, Period>, Duration>
  explicit Delay(std::chrono::duration<Rep, Period> delay, CancellationToken token = {},
                 TimeBase base = TimeBase::Scaled)
      : _delay(delay), _base(base), _wait(std::move(token)) {}

  bool await_ready() const { return false; }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) {
    if (_wait.Begin(coroutine, coroutine.promise().owner)) {
      _timer.Start(_delay, &OnDue, this, _base);
    }
  }

  void await_resume() const {}

 private:
  static void OnDue(void* delay) { static_cast<Delay*>(delay)->_wait.Resume(); }

  Duration _delay;
  TimeBase _base;
  Detail::Wait _wait;
  Timer _timer;
};

// A delay that ignores the time scale.
inline Delay RealDelay(Seconds delay, CancellationToken token = {}) {
  return Delay(delay, std::move(token), TimeBase::Unscaled);
}

inline Delay NextFrame(CancellationToken token = {}) { return RealDelay(0s, std::move(token)); }

// Calls `callback` once, in a later frame, unless `owner` ends first.
Task CallAfter(Seconds delay, CancellationToken owner, std::function<void()> callback,
               TimeBase base = TimeBase::Scaled);

// Calls `callback` after `firstDelay` and then every `interval`, until `owner` ends.
Task CallRepeating(Seconds firstDelay, Seconds interval, CancellationToken owner, std::function<void()> callback,
                   TimeBase base = TimeBase::Scaled);

}  // namespace Poker
