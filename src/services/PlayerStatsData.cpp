/*
 * Converts the statistics to JSON text and back, with one table of names and members driving both
 * directions. A new statistic therefore needs a member and a line in that table, and a game count
 * also has to join the sum in gamesPlayed.
 */
#include "services/PlayerStatsData.h"

#include <array>
#include <utility>

#include "foundation/JSONHelper.h"
#include "foundation/Saturating.h"

namespace Poker {
namespace {

// These names are the stored format. Renaming one cuts it off from the values already saved under
// the old name.
constexpr std::array kFields = {
    std::pair{"totalPotWon", &PlayerStatsData::totalPotWon},
    std::pair{"highestFundsInWallet", &PlayerStatsData::highestFundsInWallet},
    std::pair{"texasHoldEmGamePlayed", &PlayerStatsData::texasHoldEmGamePlayed},
    std::pair{"omahaGamesPlayed", &PlayerStatsData::omahaGamesPlayed},
    std::pair{"sitAndGoGamesPlayed", &PlayerStatsData::sitAndGoGamesPlayed},
    std::pair{"foldOrAllInGamesPlayed", &PlayerStatsData::foldOrAllInGamesPlayed},
};

}  // namespace

std::optional<PlayerStatsData> PlayerStatsData::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  try {
    const Json record = JSONHelper::Parse(text);
    PlayerStatsData stats;
    for (const auto& [name, field] : kFields) JSONHelper::ReadField(record, name, stats.*field);
    return stats;
  } catch (const std::invalid_argument&) {
    // Discards the whole record, including fields that had already been read.
    return std::nullopt;
  }
}

std::string PlayerStatsData::ToJson() const {
  Json record;
  for (const auto& [name, field] : kFields) record[name] = this->*field;
  return JSONHelper::Write(record);
}

int PlayerStatsData::gamesPlayed() const {
  // The first operand is widened, so the whole sum is done in 64 bits. Two counts of 2,000,000,000
  // make 4,000,000,000, which would overflow an int, before Saturate turns the sum into the
  // result.
  return Saturate(int64_t{texasHoldEmGamePlayed} + omahaGamesPlayed + sitAndGoGamesPlayed + foldOrAllInGamesPlayed);
}

}  // namespace Poker
