/*
 * Computes prize amounts in float arithmetic, passing both results through Saturate on the way
 * back to int.
 */
#include "table/SitAndGoPrizes.h"

#include <cmath>
#include <cstdint>

#include "foundation/Saturating.h"

namespace Poker::Core {

int ShareOf(int coins, float share) { return Saturate(static_cast<std::int64_t>(static_cast<float>(coins) * share)); }

// Dividing first turns a tie into an exact half.
int RoundToTens(int coins) { return Saturate(std::llrint(std::nearbyint(static_cast<float>(coins) / 10) * 10)); }

}  // namespace Poker::Core
