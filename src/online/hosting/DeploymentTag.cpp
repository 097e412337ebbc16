// The one text that labels a deployment with its room, stakes and rule.
#include <fmt/core.h>

#include <limits>

#include "online/hosting/Deployment.h"
#include "online/hosting/EdgegapServerManager.h"
#include "platform/runtime/ParseInt.h"

namespace Poker {
namespace {

constexpr std::string_view kRandomTablePrefix = "onli";
// With a 32-bit int this is 2147483647 / 20 = 107374182. Any small blind up to it can be
// multiplied into a buy-in without overflow.
constexpr int kHighestSmallBlind = std::numeric_limits<int>::max() / kSmallBlindsPerBuyIn;

// Takes the text up to the next "#" off `text`.
std::string_view TakeField(std::string_view& text) {
  const std::string_view field = text.substr(0, text.find('#'));
  // The last field has no "#" behind it, so the minimum keeps the step inside the text.
  // "4821#50#1" yields "4821", "50" and "1"; a further call yields an empty field.
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  return field;
}

}  // namespace

EdgegapServerManager::Table::Table(std::string_view roomCode, int smallBlind, RuleMode ruleMode)
    : roomCode(roomCode.substr(0, roomCode.find('@'))), smallBlind(smallBlind), ruleMode(ruleMode) {
  // For "online@3907" the member has 6 characters and the argument 11, so the digits start at 7.
  // Without an "@" the lengths are equal and onlineRoomCode stays empty.
  if (this->roomCode.size() < roomCode.size()) onlineRoomCode = roomCode.substr(this->roomCode.size() + 1);
}

std::optional<EdgegapServerManager::Table> EdgegapServerManager::Table::FromTag(std::string_view tag) {
  const std::string_view room = TakeField(tag);
  const std::optional<int> smallBlind = ParseInt(TakeField(tag));
  const std::optional<int> rule = ParseInt(TakeField(tag));
  const bool hasNumber = room.find('@') != std::string_view::npos;
  // The prefix and the "@" must come together: "online#5#0" and "4821@7#5#0" are both refused.
  if (room.empty() || room.starts_with(kRandomTablePrefix) != hasNumber) return std::nullopt;
  if (!smallBlind || *smallBlind <= 0 || *smallBlind > kHighestSmallBlind) return std::nullopt;
  // Checked before the cast below, with RuleMode::None as the highest value accepted.
  if (!rule || *rule < 0 || *rule > static_cast<int>(RuleMode::None)) return std::nullopt;
  return Table(room, *smallBlind, static_cast<RuleMode>(*rule));
}

std::string EdgegapServerManager::Table::ToString() const {
  const std::string room = roomCode.starts_with(kRandomTablePrefix) ? roomCode + '@' + onlineRoomCode : roomCode;
  return fmt::format("{}#{}#{}", room, smallBlind, static_cast<int>(ruleMode));
}

}  // namespace Poker
