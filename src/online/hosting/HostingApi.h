// Requests to the hosting vendor's REST API, for phones and table servers alike. The address and the token are
// settings; the token goes into a header and nowhere else.
#pragma once

#include <string>

#include "platform/net/Http.h"

namespace Poker::HostingApi {

// What the table server is registered as at the vendor.
inline constexpr const char* kAppName = "Poker_Qev";

// `path` starts with a slash, and ids in it are percent-encoded already. A body is JSON.
Async<Net::HttpResponse> Send(std::string method, const std::string& path, std::string body = {});

// The same for another of the vendor's services.
Async<Net::HttpResponse> SendTo(std::string method, std::string url, std::string body, Seconds timeout);

// Closes a player's hosting session, and says whether the vendor now holds no such session: it closed it, or knew none.
// The id may come from anybody: one that is empty, or would name another resource, sends nothing and counts as closed.
Async<bool> DeleteSession(std::string sessionId);

// Asks the vendor to delete the deployment that this process runs in, as its environment says.
Task DeleteOwnDeployment();

}  // namespace Poker::HostingApi
