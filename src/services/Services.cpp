/*
 * Builds the player services as components, on the scene itself and on two objects added to it,
 * and hands them the parts of the SDK bundle they drive. The store and push controllers are added
 * before the manager, because its constructor takes references to both.
 */
#include "services/Services.h"

#include "platform/runtime/Scene.h"
#include "platform/sdk/Bundle.h"
#include "services/AdsManager.h"
#include "services/AppLovinController.h"
#include "services/DeepLinkHandler.h"
#include "services/DeviceServices.h"
#include "services/IAPController.h"
#include "services/PushNotificationController.h"
#include "services/UGSManager.h"
#include "services/VungleAdController.h"

namespace Poker {

void AddServices(Scene& scene, Sdk::Bundle& sdk) {
  scene.Add<DeviceServices>(sdk);

  SceneObject& session = scene.AddObject();
  auto& store = session.Add<IAPController>(*sdk.store);
  auto& push = session.Add<PushNotificationController>(*sdk.push);
  session.Add<UGSManager>(*sdk.backend, store, push);

  SceneObject& adverts = scene.AddObject();
  adverts.Add<AppLovinController>(*sdk.appLovin);
  adverts.Add<VungleAdController>(*sdk.vungle);
  adverts.Add<AdsManager>(sdk);

  scene.Add<DeepLinkHandler>();
}

}  // namespace Poker
