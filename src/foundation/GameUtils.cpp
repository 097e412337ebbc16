/*
 * Keeps the process-wide table selections as plain statics and answers questions drawn from them,
 * such as raise limits, display names and whether the device is online. The statics start as an
 * offline game with a default room code and two seats. Reset assigns those same starting values by
 * hand, so a changed default or a new field has to be updated in both places. Truncation and JSON
 * text are handed on to ExtensionUtils and JSONHelper.
 */
#include "foundation/GameUtils.h"

#include <array>

#include "foundation/JSONHelper.h"
#include "foundation/TextHelpers.h"
#include "platform/net/Dns.h"
#include "platform/net/Http.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Settings.h"

namespace Poker {
namespace {

constexpr const char* kDefaultRoomCode = "1234";
constexpr int kDefaultMaxPlayers = 2;
constexpr int kDeviceIdLength = 25;
constexpr int kStagesOfAHand = 5;  // Four betting rounds and the showdown.
constexpr int kHttpOk = 200;

// Indexed by the numeric value of RuleMode, so the order must follow that enum. RuleMode::None has
// no entry here.
constexpr std::array kRuleNames = {"Texas Hold'Em", "Omaha", "All-In or Fold", "Sit and Go", "Hi Lo"};
constexpr std::array kHandNames = {"Royal Flush", "Straight Flush",  "Four of A Kind", "Full House", "Flush",
                                   "Straight",    "Three Of A Kind", "Two Pair",       "Pair",       "High Card"};

bool DoesBackendAnswer(std::chrono::milliseconds timeout) {
  const Net::HttpRequest probe{.method = "HEAD", .url = Settings::Get().backendUrl + "/", .timeout = timeout};
  // Just a status of 200 counts as an answer; a 404 or a 204 reads as offline.
  return Net::Http::SendBlocking(probe).status == kHttpOk;
}

}  // namespace

bool GameUtils::isDebugMode = false;
GameMode GameUtils::selectedGameMode = GameMode::Offline;
TableRule GameUtils::tableRule;
Views GameUtils::activeViewName = Views::SignUpScreen;
std::string GameUtils::roomCode = kDefaultRoomCode;
int GameUtils::maxPlayers = kDefaultMaxPlayers;
bool GameUtils::isPrivateGameHost = false;
float GameUtils::conversionFactor = 1;
bool GameUtils::acceptingInvite = false;
bool GameUtils::didShowRateUsDialog = false;
bool GameUtils::isServer = false;

void GameUtils::Reset() {
  selectedGameMode = GameMode::Offline;
  tableRule = {};
  activeViewName = Views::SignUpScreen;
  roomCode = kDefaultRoomCode;
  maxPlayers = kDefaultMaxPlayers;
  conversionFactor = 1;
  isDebugMode = isPrivateGameHost = acceptingInvite = didShowRateUsDialog = isServer = false;
}

bool GameUtils::IsWithRoundLimits(int minBet, int round) {
  // The divisor shrinks as the hand goes on: with a buy-in of 1000 the limit is 1000 / 5 = 200 in
  // round 0 and 1000 / 1 in round 4. The comparison is strict, so 199 passes in round 0 and 200
  // does not. The max keeps a round of 5 or more from dividing by zero or a negative number.
  return IsFoldOrAllIn() || tableRule.buyIn / std::max(kStagesOfAHand - round, 1) > minBet;
}

std::string GameUtils::GetStylizedGameRule(RuleMode mode) {
  const auto index = static_cast<std::size_t>(mode);
  return index < kRuleNames.size() ? kRuleNames[index] : EnumName(mode);
}

std::string GameUtils::GetStylizedHandRank(int hand) {
  // A negative code such as -1 turns into a huge unsigned index, so the one comparison below
  // rejects both ends of the range.
  const auto index = static_cast<std::size_t>(hand);
  return index < kHandNames.size() ? kHandNames[index] : "";
}

std::string GameUtils::Truncate(std::string_view value, int maxLength) {
  return ExtensionUtils::Truncate(value, maxLength);
}

std::string GameUtils::GetDeviceID() { return Truncate(Files::DeviceIdentifier(), kDeviceIdLength); }

std::string GameUtils::ToJson(const Json& target) { return JSONHelper::Write(target); }

void GameUtils::CheckInternetConnection(const std::function<void(bool)>& action, std::chrono::milliseconds timeout,
                                        bool mildCheck) {
  // The cheap platform test comes first, so the blocking request is sent only when a network is
  // reachable and the full check was asked for.
  if (action) action(Net::IsNetworkReachable() && (mildCheck || DoesBackendAnswer(timeout)));
}

void GameUtils::Log(std::string_view message, std::source_location caller) {
  Poker::Log::Info("\n\n{} : => member name: {} : => source line number: {}\n", message, caller.function_name(),
                   caller.line());
}

}  // namespace Poker
