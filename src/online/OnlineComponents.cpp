/*
 * Adds the network controller first, because the matchmaking front needs it, and creates that
 * front's matchmaker while its arguments are evaluated, so both exist before the front is
 * constructed.
 */
#include "online/OnlineComponents.h"

#include "online/NetworkController.h"
#include "online/hosting/EdgegapMatchmaker.h"
#include "online/hosting/EdgegapServerManager.h"
#include "online/hosting/HalvernMatchmaker.h"
#include "online/hosting/MatchmakingFront.h"
#include "platform/runtime/Scene.h"

namespace Poker {

void AddOnlineComponents(Scene& scene, AppShell& shell, Sdk::Backend& backend) {
  auto& controller = scene.Add<NetworkController>(shell, backend);
  scene.Add<EdgegapServerManager>();
  scene.Add<HalvernMatchmaker>();
  scene.Add<MatchmakingFront>(controller, scene.Add<EdgegapMatchmaker>());
}

}  // namespace Poker
