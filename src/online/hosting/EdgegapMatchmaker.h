// The client of the hosting vendor's ticket matchmaker. The game only ever deletes its ticket, on leaving a table and
// on quitting; tables are found by HalvernMatchmaker.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/GameModes.h"
#include "online/hosting/MatchmakerUtility.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Task.h"

namespace Poker {

class EdgegapMatchmaker final : public Component {
 public:
  // Files a ticket for such a table, and says whether the matchmaker took it.
  Task CreateATicket(GameMode gameMode, int roomCode, RuleMode ruleMode, int smallBlind,
                     std::function<void(bool success)> callback);
  // Sends the request even when no ticket is held. Nothing depends on the answer.
  void OnDeleteTicket();

  // The host's first address; nothing when it is unknown. Blocks.
  static std::optional<std::string> DoNslookup(const std::string& hostName);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  MatchmakerUtility _matchMaker;
  std::string _ticketId;
};

}  // namespace Poker
