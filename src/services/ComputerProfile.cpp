#include "services/ComputerProfile.h"

#include "foundation/Facade.h"
#include "platform/runtime/Random.h"
#include "services/DeviceServices.h"

namespace Poker {

AIPlayerProfile RandomComputerProfile() {
  const auto avatarCount = static_cast<int>(Facade::assetCollection()->playerProfiles.size());
  return {.playerName = DeviceServices::GetRandomName(), .avatarID = Random::Shared().Next(avatarCount - 1)};
}

}  // namespace Poker
