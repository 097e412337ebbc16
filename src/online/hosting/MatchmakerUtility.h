// The requests of the hosting vendor's two ticket matchmakers, one for private rooms and one for random tables.
#pragma once

#include <optional>
#include <string>

#include "foundation/GameModes.h"
#include "platform/net/Http.h"

namespace Poker {

struct HostData {
  std::string server_host{};
};

struct TicketData {
  std::string Id{};
  std::optional<HostData> Connection{};  // The server, once one is assigned.
};

// Reading and deleting go to the matchmaker of the last ticket created, at first the private rooms'.
class MatchmakerUtility {
 public:
  // The ticket's id; empty when there is none. The room code has four digits.
  Async<std::string> CreateTicket(GameMode gameMode, int roomCode, RuleMode ruleMode, int smallBlind);
  // Nothing when the request fails.
  Async<std::optional<TicketData>> GetTicket(const std::string& ticketId) const;
  Async<std::optional<TicketData>> DeleteTicket(const std::string& ticketId) const;

  // The text of a request's body.
  static Async<std::string> ReadStringContentAsync(Net::HttpRequest request);

 private:
  Async<Net::HttpResponse> Send(std::string method, const std::string& path, std::string body = {}) const;

  bool _isPrivate = true;
};

}  // namespace Poker
