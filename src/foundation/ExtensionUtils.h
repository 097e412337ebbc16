// The small jobs that the rest of the game repeats. This header holds the list and delay helpers, and brings in those
// for enumerations, random draws and texts; DateTime.h and SceneHelpers.h hold the rest of the namespace.
#pragma once

#include <functional>
#include <ranges>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/EnumNames.h"
#include "foundation/RandomDraws.h"
#include "foundation/TextHelpers.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Task.h"

namespace Poker::ExtensionUtils {

// The first item of each distinct key, in the order the keys first occur.
template <std::ranges::input_range Items, class Property>
auto DistinctBy(const Items& items, Property property) {
  using Item = std::ranges::range_value_t<Items>;
  std::set<std::decay_t<std::invoke_result_t<Property, const Item&>>> seen;
  std::vector<Item> distinct;
  for (const Item& item : items) {
    if (seen.insert(std::invoke(property, item)).second) distinct.push_back(item);
  }
  return distinct;
}

template <class Map, class Action>
void ForEach(const Map& dictionary, Action invoke) {
  for (const auto& [key, value] : dictionary) invoke(key, value);
}

// A routine that, once started, waits `delay` of game time and then calls `callback`, unless `instance` has gone.
inline Routine ExecuteAfterTime(const Component& instance, std::function<void()> callback, Seconds delay) {
  if (!callback) callback = [] {};
  return [owner = instance.lifetime().token(), callback = std::move(callback), delay] {
    return CallAfter(delay, owner, callback);
  };
}

// Starts that routine. Without an owner it does nothing.
inline void InvokeDelayed(const Component* instance, std::function<void()> callback, Seconds delay) {
  if (instance != nullptr && !instance->isDestroyed()) ExecuteAfterTime(*instance, std::move(callback), delay)();
}

}  // namespace Poker::ExtensionUtils
