// Ties waits, tweens and callbacks to an owner, so that nothing runs on behalf of something that is gone.
#pragma once

#include <stop_token>
#include <utility>

namespace Poker {

// Thrown by code that finds, between two waits, that its owner has gone. It unwinds like any exception, but is not
// reported as a failure when nobody catches it.
struct OperationCancelled {};

// A view of a cancellation source, which may outlive it. The empty token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  explicit CancellationToken(std::stop_token token) : _token(std::move(token)) {}

  bool isCancelled() const { return _token.stop_requested(); }
  const std::stop_token& stopToken() const& { return _token; }
  // Spares a copy of the shared state, which counts its owners atomically.
  std::stop_token stopToken() && { return std::move(_token); }

  // Wraps a callback so that it does nothing once this token is cancelled.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [token = *this, callback = std::move(callback)](auto&&... args) mutable {
      if (!token.isCancelled()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::stop_token _token;
};

// Ends everything that was started with it, when it is cancelled or destroyed.
class CancellationSource {
 public:
  CancellationSource() = default;
  CancellationSource(const CancellationSource&) = delete;
  CancellationSource& operator=(const CancellationSource&) = delete;
  ~CancellationSource() { Cancel(); }

  // What waits on this source ends now, and what starts to wait on it later ends at once.
  void Cancel() {
    // A copy, because ending a coroutine may destroy this very source.
    std::stop_source(_source).request_stop();
  }

  // Ends what waits on this source now, and makes it ready for new waits.
  void Reset() { std::exchange(_source, {}).request_stop(); }

  bool isCancelled() const { return _source.stop_requested(); }

  CancellationToken token() const { return CancellationToken(_source.get_token()); }
  operator CancellationToken() const { return token(); }  // NOLINT(google-explicit-constructor)

  template <class Callback>
  auto Guard(Callback callback) const {
    return token().Guard(std::move(callback));
  }

 private:
  std::stop_source _source;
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
