// The process-wide selections that every floor reads (game mode, table rule, room, active screen), with the
// predicates and display names that go with them. Main thread only.
#pragma once

#include <chrono>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/GameModes.h"
#include "foundation/Json.h"

namespace Poker {

class GameUtils {
 public:
  // The last action of a seat.
  enum class ActionStates { Call = 0, Check = 1, Raise = 2, Fold = 3, AllIn = 4, None = 5 };

  // One seat in a table snapshot.
  struct PlayerState {
    std::string playerName{};
    int avatarIndex = 0;
    std::string ugsId{};  // Empty for computer players.
    int seatId = 0;
    int handAmount = 0;
    int betAmount = 0;
    bool folded = false;
    bool allIn = false;
    std::vector<int> cardsInHand{};
    int handRank = -1;  // The best hand code so far; -1 when there is none.
    bool isActive = false;
    bool isOutOfFunds = false;
    ActionStates lastAction = ActionStates::None;

    // The record as JSON.
    std::string ToString() const;
    bool operator==(const PlayerState&) const = default;
  };

  // Keys of the per-player cloud data.
  static constexpr const char* PTD_SPINWHEEL_LASTREWARD = "lastreward";
  static constexpr const char* PTD_SLOTS_LASTREWARD = "lastslotsreward";
  static constexpr const char* PTD_SLOTS_REMAINING = "slotspinsremaining";
  static constexpr const char* PTD_PUSH_TOKEN = "push_token";
  static constexpr const char* PTD_STATS = "stats";

  // Keys of the remote configuration.
  static constexpr const char* TD_PAIDTURNCOST = "paidturncost";
  static constexpr const char* TD_COOLDOWNTIME = "cooldowntime";
  static constexpr const char* TD_ADSCONFIG = "adsConfig";
  static constexpr const char* TD_GAME_VERSION = "gameversion";
  static constexpr const char* TD_APP_SHARE_URL_ARRAY = "shareurlArray";
  static constexpr const char* TD_ROOM_TYPE = "roomtype";
  static constexpr const char* TD_UPDATE_CONFIG_ARRAY = "updateconfigArray";

  // The backend currency that mirrors the coin balance.
  static constexpr const char* CONST_CURRENCY = "COINS";

  // Computer players judge their hand with the board cards that are dealt but not yet shown.
  static constexpr bool CheatingAI = true;

  static bool isDebugMode;  // Selects the backend's "development" environment.
  static GameMode selectedGameMode;
  static TableRule tableRule;
  static Views activeViewName;
  static std::string roomCode;
  static int maxPlayers;
  static bool isPrivateGameHost;
  static float conversionFactor;  // Applied to Sit-and-Go prizes.
  static bool acceptingInvite;
  static bool didShowRateUsDialog;
  static bool isServer;

  // Puts every selection back to its value at process start.
  static void Reset();

  static bool isOnlineGame() {
    return selectedGameMode == GameMode::OnlineRandom || selectedGameMode == GameMode::OnlinePrivate;
  }
  static bool IsTexasHoldEm() { return tableRule.selectedRuleMode == RuleMode::TexasHoldEm; }
  static bool IsOmaha() { return tableRule.selectedRuleMode == RuleMode::Omaha; }
  static bool IsFoldOrAllIn() { return tableRule.selectedRuleMode == RuleMode::FoldOrAllIn; }
  static bool IsSitAndGo() { return tableRule.selectedRuleMode == RuleMode::SitAndGo; }

  // Whether a computer player may raise to `minBet` in betting round 0..4: the limit grows from a fifth of the buy-in
  // before the flop to all of it.
  static bool IsWithRoundLimits(int minBet, int round);

  static std::string GetStylizedGameRule(RuleMode mode);
  // The name of a hand code 0..9; empty for any other value.
  static std::string GetStylizedHandRank(int hand);

  // The first `maxLength` characters, with no ellipsis.
  static std::string Truncate(std::string_view value, int maxLength);
  static std::string GetDeviceID();

  // The compact text of a JSON value, or of a record that converts to one. Bytes that are not UTF-8 are replaced.
  static std::string ToJson(const Json& target);

  // Tells `action`, before returning, whether the device is online. The full check blocks on a request to the backend
  // for up to `timeout`; the mild one only asks the platform.
  static void CheckInternetConnection(const std::function<void(bool)>& action,
                                      std::chrono::milliseconds timeout = std::chrono::seconds(10),
                                      bool mildCheck = false);

  // Writes to the developer log, with the caller's name and line.
  static void Log(std::string_view message, std::source_location caller = std::source_location::current());

  // The phone layouts are used everywhere.
  static constexpr bool isIpad() { return false; }
  static constexpr float GetIOSVersion() { return 0.0F; }
};

constexpr auto NamedValues(GameUtils::ActionStates) {
  return NamedFromZero<GameUtils::ActionStates>("Call", "Check", "Raise", "Fold", "AllIn", "None");
}

void to_json(Json& json, const GameUtils::PlayerState& state);
void from_json(const Json& json, GameUtils::PlayerState& state);

}  // namespace Poker
