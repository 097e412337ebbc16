// The client of the hosting vendor's ticket matchmaker. The game only ever deletes its ticket, on leaving a table and
// on quitting; tables are found by HalvernMatchmaker.
#pragma once

#include <functional>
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

 private:
  void OnDestroy() override { OnDeleteTicket(); }

  MatchmakerUtility _matchMaker;
  std::string _ticketId;
};

}  // namespace Poker
