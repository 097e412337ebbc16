// The player's statistics, kept as JSON text in the preferences and in the cloud.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Poker {

struct PlayerStatsData {
  int totalPotWon = 0;
  int highestFundsInWallet = 0;
  int texasHoldEmGamePlayed = 0;
  int omahaGamesPlayed = 0;
  int sitAndGoGamesPlayed = 0;
  int foldOrAllInGamesPlayed = 0;

  // None for an empty or unreadable text.
  static std::optional<PlayerStatsData> Parse(std::string_view text);
  std::string ToJson() const;

  int gamesPlayed() const;

  bool operator==(const PlayerStatsData&) const = default;
};

}  // namespace Poker
