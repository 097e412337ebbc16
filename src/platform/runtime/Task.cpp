#include "platform/runtime/Task.h"

#include "platform/runtime/Failure.h"

namespace Poker {
namespace Detail {

bool Wait::Begin(std::coroutine_handle<> coroutine, const CancellationToken& owner) {
  _coroutine = coroutine;
  if (_token.isCancelled() || owner.isCancelled()) {
    Abandon();
    return false;
  }
  // The token is only needed for this wait, so the callback takes it over.
  if (_token.canBeCancelled()) _onTokenCancelled.Set(std::move(_token), &OnCancel, this);
  if (owner.canBeCancelled()) _onOwnerGone.Set(owner, &OnCancel, this);
  return true;
}

// A running coroutine must not be destroyed; one that is cancelled while it runs ends at its next wait.
void Wait::End() {
  _onTokenCancelled.Reset();
  _onOwnerGone.Reset();
}

void Wait::Resume() {
  End();
  _coroutine.resume();
}

Outcome::~Outcome() {
  if (failure) Failure::Report(failure);
}

void Outcome::Settle(Status result) {
  if (status != Status::Pending) return;
  status = result;
  Wait* const wait = std::exchange(waiter, nullptr);
  if (wait == nullptr) return;
  if (result == Status::Done) {
    wait->Resume();
  } else {
    wait->Abandon();
  }
}

void Outcome::RethrowFailure() {
  if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

}  // namespace Detail

Task Done() { co_return; }

Task CallAfter(Seconds delay, CancellationToken owner, std::function<void()> callback, TimeBase base) {
  co_await Delay(delay, owner, base);
  if (callback) callback();
}

Task CallRepeating(Seconds firstDelay, Seconds interval, CancellationToken owner, std::function<void()> callback,
                   TimeBase base) {
  co_await Delay(firstDelay, owner, base);
  for (;;) {
    Failure::Contain(callback);
    co_await Delay(interval, owner, base);
  }
}

}  // namespace Poker
