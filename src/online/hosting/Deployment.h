// A table server as the hosting vendor describes it, in its list of deployments or in the answer to a status request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Json.h"
#include "online/hosting/EdgegapServerManager.h"

namespace Poker {

// A deployment's tag says only the small blind; the buy-in is this many of them.
inline constexpr int kSmallBlindsPerBuyIn = 20;

struct Deployment {
  enum class Status { Deploying, Ready, Error, Other };

  // Nothing for a text that is not such an answer. A member that is missing, or of the wrong kind, reads as empty: the
  // list also holds the deployments of other applications.
  static std::optional<Deployment> FromStatusAnswer(std::string_view body);
  static std::optional<std::vector<Deployment>> FromListAnswer(std::string_view body);

  std::string requestId{};
  Status status = Status::Other;
  std::string tag{};
  std::optional<EdgegapServerManager::Table> table{};  // What the tag says, if it is one of ours.
  std::string link{};
  std::int64_t socketsUsage = 0;
};

// A deployment's "host:port".
struct Link {
  static std::optional<Link> Parse(std::string_view link);

  std::string host;
  std::uint16_t port = 0;
};

// The text at a JSON pointer ("/data/ticket_id") of an answer; empty when there is none.
std::string TextAt(const Json& answer, const char* pointer);
// Null for a text that is not JSON.
Json ParseAnswer(std::string_view body);

}  // namespace Poker
