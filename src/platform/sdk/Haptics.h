// The device's vibration motor.
#pragma once

#include <chrono>

namespace Poker::Sdk {

class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Initialize() = 0;
  // Every amplitude is multiplied by `level`; a product of 1 is the motor's full strength.
  virtual void SetOutputLevel(float level) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void PlayConstant(float amplitude, float frequency, std::chrono::duration<double> duration) = 0;
};

}  // namespace Poker::Sdk
