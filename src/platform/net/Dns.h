// Host-name look-up, and what the device knows of its own network.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Poker::Net {

// The IPv4 addresses of a host, as text; none when it is unknown. Blocks.
std::vector<std::string> ResolveHost(const std::string& host);

// The first IPv4 address of this device's own host name; empty when there is none. Blocks.
std::string GetLocalIPAddress();

// Whether the backend could be reached at all: it is on this machine, or a network interface is up. Sends nothing.
bool IsNetworkReachable();

// For tests: what `IsNetworkReachable` answers, whatever the device says.
inline std::optional<bool> reachabilityOverride;

}  // namespace Poker::Net
