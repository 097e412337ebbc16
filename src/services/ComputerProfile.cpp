#include "services/ComputerProfile.h"

#include "foundation/Facade.h"
#include "platform/runtime/Random.h"
#include "services/DeviceServices.h"

namespace Poker {

int RandomAvatarIndex() {
  return Random::Shared().Next(static_cast<int>(Facade::assetCollection()->playerProfiles.size()) - 1);
}

AIPlayerProfile RandomComputerProfile() {
  return {.playerName = DeviceServices::GetRandomName(), .avatarID = RandomAvatarIndex()};
}

}  // namespace Poker
