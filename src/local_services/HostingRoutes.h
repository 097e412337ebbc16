// The hosting vendor's API, as far as the game uses it: deployments, sessions and tickets (docs/hosting-api.md).
#pragma once

#include <string>

namespace Poker::LocalServices {

class HttpServer;
class TableHost;

// Requests must carry `apiToken`. While that is empty, all of them are refused.
void AddHostingRoutes(HttpServer& server, TableHost& host, const std::string& apiToken);

}  // namespace Poker::LocalServices
