#include "services/ComputerProfile.h"

#include <algorithm>

#include "foundation/Facade.h"
#include "platform/runtime/Random.h"
#include "services/DeviceServices.h"

namespace Poker {
namespace {

// A table has six seats and the generator far more names, so a few draws find a free one. Should the generator keep
// repeating itself, a number tells its name apart.
constexpr int kDraws = 20;

std::string UnusedName(std::span<const std::string> namesAtTable) {
  const auto isFree = [namesAtTable](const std::string& name) {
    return std::ranges::find(namesAtTable, name) == namesAtTable.end();
  };
  std::string name;
  for (int draw = 0; draw < kDraws; ++draw) {
    name = DeviceServices::GetRandomName();
    if (isFree(name)) return name;
  }
  for (int number = 2;; ++number) {
    if (std::string numbered = name + std::to_string(number); isFree(numbered)) return numbered;
  }
}

}  // namespace

int RandomAvatarIndex() {
  return Random::Shared().Next(static_cast<int>(Facade::assetCollection()->playerProfiles.size()) - 1);
}

AIPlayerProfile RandomComputerProfile(std::span<const std::string> namesAtTable) {
  return {.playerName = UnusedName(namesAtTable), .avatarID = RandomAvatarIndex()};
}

}  // namespace Poker
