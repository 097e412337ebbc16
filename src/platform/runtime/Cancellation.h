// Ties waits, tweens and callbacks to an owner, so that nothing runs on behalf of something that is gone.
#pragma once

#include <atomic>
#include <utility>

namespace Poker {

// Thrown by code that finds, between two waits, that its owner has gone. It unwinds like any exception, but is not
// reported as a failure when nobody catches it.
struct OperationCancelled {};

namespace Detail {

// What a source shares with its tokens. Cancelling and the callbacks belong to the frame loop's one thread, so the
// list is plain: the standard stop state paid for a lock on every wait. A token may still be copied, dropped and asked
// on another thread (a callback of the platform guarded on its way to the main thread), so the count and the mark are
// atomic.
struct CancelState {
  struct Link {
    Link* next = nullptr;
    Link* previous = nullptr;
    void (*run)(void*) = nullptr;
    void* context = nullptr;
  };

  static CancelState* Share(CancelState* state) {
    if (state != nullptr) state->owners.fetch_add(1, std::memory_order_relaxed);
    return state;
  }
  static void Release(CancelState* state) {
    if (state != nullptr && state->owners.fetch_sub(1, std::memory_order_acq_rel) == 1) delete state;
  }

  // The latest callback runs first. Each leaves the list before it runs, so it may destroy itself or others.
  void Stop() {
    if (stopped.exchange(true, std::memory_order_acq_rel)) return;
    while (Link* const link = first) {
      first = link->next;
      if (first != nullptr) first->previous = nullptr;
      link->next = link->previous = link;  // Marks it as out of the list.
      link->run(link->context);
    }
  }

  void Add(Link& link) {
    link.previous = nullptr;
    link.next = first;
    if (first != nullptr) first->previous = &link;
    first = &link;
  }

  void Remove(Link& link) {
    if (link.next == &link) return;  // Already taken out to run.
    (link.previous != nullptr ? link.previous->next : first) = link.next;
    if (link.next != nullptr) link.next->previous = link.previous;
  }

  std::atomic<int> owners = 1;
  std::atomic<bool> stopped = false;
  Link* first = nullptr;
};

}  // namespace Detail

// A view of a cancellation source, which may outlive it. The empty token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  CancellationToken(const CancellationToken& other) : _state(Detail::CancelState::Share(other._state)) {}
  CancellationToken(CancellationToken&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
  CancellationToken& operator=(CancellationToken other) noexcept {
    std::swap(_state, other._state);
    return *this;
  }
  ~CancellationToken() { Detail::CancelState::Release(_state); }

  bool isCancelled() const { return _state != nullptr && _state->stopped; }
  // It can ever be cancelled.
  bool canBeCancelled() const { return _state != nullptr; }

  // Wraps a callback so that it does nothing once this token is cancelled.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [token = *this, callback = std::move(callback)](auto&&... args) mutable {
      if (!token.isCancelled()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  friend class CancellationSource;
  friend class CancellationCallback;
  explicit CancellationToken(Detail::CancelState* shared) : _state(Detail::CancelState::Share(shared)) {}

  Detail::CancelState* _state = nullptr;
};

// Calls a function once, when a token is cancelled, unless it is reset or destroyed first. It holds the token's
// state, so the source may go before it.
class CancellationCallback {
 public:
  CancellationCallback() = default;
  CancellationCallback(const CancellationCallback&) = delete;
  CancellationCallback& operator=(const CancellationCallback&) = delete;
  ~CancellationCallback() { Reset(); }

  // Runs `run(context)` at once when the token is already cancelled.
  void Set(CancellationToken token, void (*run)(void*), void* context) {
    Reset();
    _token = std::move(token);
    Detail::CancelState* const state = _token._state;
    if (state == nullptr) return;
    if (state->stopped) {
      run(context);
      return;
    }
    _link.run = run;
    _link.context = context;
    state->Add(_link);
    _linked = true;
  }

  void Reset() {
    if (std::exchange(_linked, false)) _token._state->Remove(_link);
    _token = {};
  }

 private:
  CancellationToken _token;
  Detail::CancelState::Link _link;
  bool _linked = false;
};

// Ends everything that was started with it, when it is cancelled or destroyed.
class CancellationSource {
 public:
  CancellationSource() = default;
  CancellationSource(const CancellationSource&) = delete;
  CancellationSource& operator=(const CancellationSource&) = delete;
  ~CancellationSource() {
    Cancel();
    Detail::CancelState::Release(_state);
  }

  // What waits on this source ends now, and what starts to wait on it later ends at once.
  void Cancel() {
    // Held, because ending a coroutine may destroy this very source.
    Detail::CancelState* const state = Detail::CancelState::Share(_state);
    state->Stop();
    Detail::CancelState::Release(state);
  }

  // Ends what waits on this source now, and makes it ready for new waits.
  void Reset() {
    // With no token out there is nothing to end, and nobody who could tell the state from a new one. A table resets
    // its turn timer's source on every turn, so this spares an allocation each time.
    if (_state->owners.load(std::memory_order_acquire) == 1) {
      _state->stopped.store(false, std::memory_order_relaxed);
      return;
    }
    Detail::CancelState* const state = std::exchange(_state, new Detail::CancelState);
    state->Stop();
    Detail::CancelState::Release(state);
  }

  bool isCancelled() const { return _state->stopped; }

  CancellationToken token() const { return CancellationToken(_state); }
  operator CancellationToken() const { return token(); }  // NOLINT(google-explicit-constructor)

  template <class Callback>
  auto Guard(Callback callback) const {
    return token().Guard(std::move(callback));
  }

 private:
  Detail::CancelState* _state = new Detail::CancelState;
};

// A source that stands for its holder's life. Declare it as the last member, so that it is the first to go.
using Lifetime = CancellationSource;

// A pointer to an object with a `lifetime()`, which reads as null once that has ended.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) : _object(object) {  // NOLINT(google-explicit-constructor)
    if (object != nullptr) _lifetime = object->lifetime();
  }

  T* get() const { return _lifetime.isCancelled() ? nullptr : _object; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* _object = nullptr;
  CancellationToken _lifetime;
};

}  // namespace Poker
