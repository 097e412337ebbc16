#include "online/OnlineComponents.h"

#include "online/NetworkController.h"
#include "online/OnlineFront.h"
#include "platform/runtime/Scene.h"

namespace Poker {

void AddOnlineComponents(Scene& scene, AppShell& shell, Sdk::Backend& backend) {
  auto& controller = scene.Add<NetworkController>(shell, backend);
  scene.Add<OnlineFront>(controller);
}

}  // namespace Poker
