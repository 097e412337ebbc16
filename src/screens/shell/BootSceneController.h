// Counts the launch, and loads the main scene once the boot screen has been up for a moment.
#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Component.h"

namespace Poker {

class BootSceneController final : public Component {
 public:
  explicit BootSceneController(Seconds loadDelay) : _loadDelay(loadDelay) {}

  static void LoadLevel();

 private:
  void OnCreate() override;

  Seconds _loadDelay;
};

}  // namespace Poker
