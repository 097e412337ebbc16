// A multicast event, and the subscription that keeps a handler attached to it.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Poker {

// Keeps one handler attached until it is reset, replaced or destroyed. It may outlive its event.
class [[nodiscard]] Subscription {
 public:
  struct Slot {
    bool attached = true;
  };

  Subscription() = default;
  explicit Subscription(std::shared_ptr<Slot> slot) : _slot(std::move(slot)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      _slot = std::move(other._slot);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (const auto slot = std::exchange(_slot, nullptr)) slot->attached = false;
  }

  explicit operator bool() const { return _slot != nullptr; }

 private:
  std::shared_ptr<Slot> _slot;
};

// Subscriptions that end together.
class Subscriptions {
 public:
  void operator+=(Subscription subscription) { _all.push_back(std::move(subscription)); }
  void Clear() { _all.clear(); }
  bool empty() const { return _all.empty(); }

 private:
  std::vector<Subscription> _all;
};

// Handlers run in the order they subscribed. During a raise anything may change: a handler added then is first
// called by the next raise, one removed is not called any more, and the event itself may be destroyed.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Subscribe(Handler handler) {
    auto slot = std::make_shared<Slot>();
    slot->handler = std::move(handler);

    // The list is replaced, never changed, so a raise in progress keeps the one it started with.
    auto slots = _slots ? std::make_shared<Slots>(*_slots) : std::make_shared<Slots>();
    std::erase_if(*slots, [](const auto& entry) { return entry.expired(); });
    slots->push_back(slot);
    _slots = std::move(slots);
    return Subscription(std::move(slot));
  }

  template <class Owner, class Method>
  Subscription Subscribe(Owner* owner, Method method) {
    return Subscribe([owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Raise(Args... args) const {
    if (!_slots) return;
    const auto slots = _slots;
    for (const auto& entry : *slots) {
      if (const auto slot = entry.lock(); slot && slot->attached) slot->handler(args...);
    }
  }

  bool hasSubscribers() const {
    return _slots && std::any_of(_slots->begin(), _slots->end(), [](const auto& entry) { return !entry.expired(); });
  }

 private:
  struct Slot : Subscription::Slot {
    Handler handler;
  };
  using Slots = std::vector<std::weak_ptr<Slot>>;

  std::shared_ptr<const Slots> _slots;
};

}  // namespace Poker
