// The screens' way to the share sheet, the vibration motor and the name generator. While no such object exists, as on
// a table server, sharing and vibrating do nothing and the names come from the built-in generator.
#pragma once

#include <chrono>
#include <string>

#include "platform/sdk/ShareSheet.h"

namespace Poker {

namespace Sdk {
struct Bundle;
}

class DeviceServices {
 public:
  explicit DeviceServices(Sdk::Bundle& sdk);
  ~DeviceServices();
  DeviceServices(const DeviceServices&) = delete;
  DeviceServices& operator=(const DeviceServices&) = delete;

  static void Share(const Sdk::ShareContent& content);

  static void InitializeHaptics(float outputLevel, bool enabled);
  static void SetHapticsEnabled(bool enabled);
  // Does nothing while the player has vibration switched off.
  static void Vibrate(float amplitude, float frequency, std::chrono::duration<double> duration);

  // A name for a new player or a computer player.
  static std::string GetRandomName();
};

}  // namespace Poker
