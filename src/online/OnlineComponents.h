// Puts a phone's online play into the main scene.
#pragma once

namespace Poker {

class AppShell;
class Scene;

namespace Sdk {
class Backend;
}

// Adds the network controller with its lobby components, and what finds tables, and hands them to the game flow
// controller, which must be in the scene already. `shell` and `backend` must outlive the scene.
void AddOnlineComponents(Scene& scene, AppShell& shell, Sdk::Backend& backend);

}  // namespace Poker
