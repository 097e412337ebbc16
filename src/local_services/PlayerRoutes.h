// The player backend's API: sign-in, name, cloud keys, balances and remote configuration (docs/services-api.md).
#pragma once

#include <filesystem>

namespace Poker::LocalServices {

class HttpServer;
class PlayerStore;

// `remoteConfig` is read anew for every request, so an edit shows at the next sign-in.
void AddPlayerRoutes(HttpServer& server, PlayerStore& store, const std::filesystem::path& remoteConfig);

}  // namespace Poker::LocalServices
