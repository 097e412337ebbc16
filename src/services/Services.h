// Sets the player services up in a scene.
#pragma once

namespace Poker {

class Scene;

namespace Sdk {
struct Bundle;
}

// Adds the services manager with its store and push controllers, the adverts, the deep-link handler and the device
// services. The theme must be loaded, and `sdk` must stay until `Application::Shutdown` has returned.
void AddServices(Scene& scene, Sdk::Bundle& sdk);

}  // namespace Poker
