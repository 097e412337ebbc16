// The fortune wheel's enumerations.
#pragma once

namespace Poker {

// What a spin is paid with: the cooldown, coins or an advert.
enum class FWPlayMode { free = 0, paid = 1, watchAdd = 2 };

// In degrees, clockwise.
enum class FWNeedlePos { top = 270, right = 0, bottom = 90, left = 180 };

enum class FWCoinAnimationMode { add = 0, deduct = 1 };

constexpr const char* NameOf(FWPlayMode mode) {
  return mode == FWPlayMode::free ? "free" : mode == FWPlayMode::paid ? "paid" : "watchAdd";
}

}  // namespace Poker
