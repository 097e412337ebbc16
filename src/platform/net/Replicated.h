// Variables and lists of a network object whose every change reaches the other processes, in order with the object's
// remote calls.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/net/NetworkObject.h"
#include "platform/runtime/Event.h"

namespace Poker::Net {

template <typename T>
class Replicated : public Variable {
 public:
  explicit Replicated(NetworkObject& object, T initial = {}, WriteRight right = WriteRight::Server)
      : Variable(object, right), _value(std::move(initial)) {}

  const T& value() const { return _value; }

  // Changes nothing in a process that has no right to write the variable.
  void Set(T value) {
    if (value != _value && Publish(Writer().Write(value).Take())) Store(std::move(value));
  }

  // Lets the server turn down values written by the owner, before anybody else hears of them.
  void AcceptOnly(std::function<bool(const T&)> test) { _test = std::move(test); }

  // The old and the new value; raised in every process, the writing one included.
  Event<const T&, const T&> onValueChanged;

 private:
  void WriteValue(Writer& writer) const override { writer.Write(_value); }
  bool ReadValue(Reader& reader) override { return reader.Read(_value); }

  bool Accepts(ByteView bytes) const override {
    T value{};
    return Reader(bytes).ReadAll(value) && (!_test || _test(value));
  }

  void Apply(ByteView bytes) override {
    T value{};
    if (Reader(bytes).ReadAll(value) && value != _value) Store(std::move(value));
  }

  // Listeners get copies, since one of them may write the variable again.
  void Store(T value) {
    const T previous = std::exchange(_value, value);
    onValueChanged.Raise(previous, value);
  }

  T _value;
  std::function<bool(const T&)> _test;
};

// Meant for short lists: every change sends the whole list.
template <typename T>
class ReplicatedList : public Replicated<std::vector<T>> {
 public:
  using Replicated<std::vector<T>>::Replicated;

  std::size_t size() const { return this->value().size(); }
  bool empty() const { return this->value().empty(); }
  bool Contains(const T& item) const { return std::ranges::find(this->value(), item) != this->value().end(); }

  void Add(T item) {
    std::vector<T> items = this->value();
    items.push_back(std::move(item));
    this->Set(std::move(items));
  }

  void Remove(const T& item) {
    std::vector<T> items = this->value();
    std::erase(items, item);
    this->Set(std::move(items));
  }
};

}  // namespace Poker::Net
