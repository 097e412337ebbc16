// The list shuffle, which is also the deck's, and random picks. Main thread only.
#pragma once

#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "platform/runtime/Random.h"

namespace Poker::ExtensionUtils {

// Only Shuffle draws from it, so no other random choice tells anything about the order of a deck.
inline Random rng;

// Fisher-Yates from the end.
template <std::ranges::random_access_range List>
void Shuffle(List& list, Random& generator = rng) {
  const auto first = std::ranges::begin(list);
  for (int n = static_cast<int>(std::ranges::size(list)); n > 1; --n) {
    std::ranges::iter_swap(first + generator.Next(n), first + (n - 1));
  }
}

// Each pick throws std::out_of_range when there is nothing to pick from.

template <std::ranges::forward_range Sequence>
auto RandomElementUsing(const Sequence& enumerable, Random& rand) {
  const auto count = static_cast<int>(std::ranges::distance(enumerable));
  if (count == 0) throw std::out_of_range("Cannot select a random item from an empty list");
  return *std::next(std::ranges::begin(enumerable), rand.Next(0, count));
}

template <std::ranges::forward_range Sequence>
auto RandomElement(const Sequence& enumerable) {
  Random fresh;
  return RandomElementUsing(enumerable, fresh);
}

template <std::ranges::random_access_range List>
auto RandomItem(const List& list) {
  return RandomElementUsing(list, Random::Shared());
}

template <std::ranges::random_access_range List>
auto GetRandomAndRemove(List& list) {
  if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
  const auto position = list.begin() + Random::Shared().Next(static_cast<int>(list.size()));
  auto item = std::move(*position);
  list.erase(position);
  return item;
}

}  // namespace Poker::ExtensionUtils
