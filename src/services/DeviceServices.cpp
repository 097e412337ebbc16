/*
 * Static calls are forwarded to the device services of the bundle through the single instance.
 * Each call checks for that instance first, so callers need no check of their own.
 */
#include "services/DeviceServices.h"

#include "foundation/PlayerPreference.h"
#include "platform/sdk/Bundle.h"
#include "platform/sdk/LocalNameGenerator.h"

namespace Poker {
namespace {

// Passed to both generators, so names are of the same type with and without an instance.
constexpr int kNameType = 7;

}  // namespace

void DeviceServices::Share(const Sdk::ShareContent& content) {
  if (instance != nullptr) instance->_sdk.shareSheet->Share(content);
}

void DeviceServices::InitializeHaptics(float outputLevel, bool enabled) {
  if (instance == nullptr) return;
  // The motor is initialised before its level and its switch are set.
  instance->_sdk.haptics->Initialize();
  instance->_sdk.haptics->SetOutputLevel(outputLevel);
  SetHapticsEnabled(enabled);
}

void DeviceServices::SetHapticsEnabled(bool enabled) {
  if (instance != nullptr) instance->_sdk.haptics->SetEnabled(enabled);
}

void DeviceServices::Vibrate(float amplitude, float frequency, Seconds duration) {
  // The preference is read at every call, so a change by the player takes effect from the next
  // vibration.
  if (instance == nullptr || !PlayerPreference::isVibrationEnabled()) return;
  instance->_sdk.haptics->PlayConstant(amplitude, frequency, duration);
}

std::string DeviceServices::GetRandomName() {
  if (instance == nullptr) return Sdk::LocalNameGenerator().GetRandomName(kNameType);
  return instance->_sdk.names->GetRandomName(kNameType);
}

}  // namespace Poker
