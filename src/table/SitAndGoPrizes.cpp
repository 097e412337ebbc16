#include "table/SitAndGoPrizes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Poker::Core {
namespace {

// Single precision can round the largest amounts up to one that no longer fits.
int ToCoins(float value) {
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int ShareOf(int coins, float share) { return ToCoins(static_cast<float>(coins) * share); }

int RoundToTens(int coins) { return ToCoins(std::nearbyint(static_cast<float>(coins) / 10) * 10); }

}  // namespace Poker::Core
