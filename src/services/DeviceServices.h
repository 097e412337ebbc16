// The screens' way to the share sheet, the vibration motor and the name generator. While the scene has no such
// component, as on a table server, sharing and vibrating do nothing and the names come from the built-in generator.
#pragma once

#include <string>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/ShareSheet.h"

namespace Poker {

namespace Sdk {
struct Bundle;
}

class DeviceServices : public Singleton<DeviceServices> {
 public:
  explicit DeviceServices(Sdk::Bundle& sdk) : _sdk(sdk) {}

  static void Share(const Sdk::ShareContent& content);

  static void InitializeHaptics(float outputLevel, bool enabled);
  static void SetHapticsEnabled(bool enabled);
  // Does nothing while the player has vibration switched off.
  static void Vibrate(float amplitude, float frequency, Seconds duration);

  // A name for a new player or a computer player.
  static std::string GetRandomName();

 private:
  Sdk::Bundle& _sdk;
};

}  // namespace Poker
