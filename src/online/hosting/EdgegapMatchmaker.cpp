/*
 * Files and deletes a ticket through MatchmakerUtility and remembers the last id it received,
 * which is the one a deletion names. Address lookups are passed on to HalvernMatchmaker.
 */
#include "online/hosting/EdgegapMatchmaker.h"

#include "online/hosting/HalvernMatchmaker.h"
#include "platform/runtime/Log.h"

namespace Poker {

void EdgegapMatchmaker::OnCreate() {
  Log::Info("Edgegap Matchmaker initializing");
  Log::Info("Created an instance of matchmaker");
}

void EdgegapMatchmaker::OnDestroy() {
  Log::Info("Edgegap Matchmaker destroyed");
  OnDeleteTicket();
}

std::optional<std::string> EdgegapMatchmaker::DoNslookup(const std::string& hostName) {
  return HalvernMatchmaker::DoNslookup(hostName);
}

Task EdgegapMatchmaker::CreateATicket(GameMode gameMode, int roomCode, RuleMode ruleMode, int smallBlind,
                                      std::function<void(bool success)> callback) {
  Log::Info("Create a ticket for the roomCode: {};", roomCode);
  const auto creation = _matchMaker.CreateTicket(gameMode, roomCode, ruleMode, smallBlind);
  const std::string id = co_await creation;
  // An empty id means that the request failed. The earlier id then stays in place, and
  // OnDeleteTicket goes on naming it.
  if (!id.empty()) {
    Log::Info("Got a ticket id: {}", id);
    _ticketId = id;
  }
  if (callback) callback(!id.empty());
}

void EdgegapMatchmaker::OnDeleteTicket() {
  Log::Info("OnDeleteTicket");
  _matchMaker.DeleteTicket(_ticketId);
}

}  // namespace Poker
