/*
 * Calls the enable and disable hooks only when the combined running state changes, and takes a
 * component down once, however often it is asked.
 */
#include "platform/runtime/Component.h"

#include "platform/runtime/Failure.h"
#include "platform/runtime/SceneObject.h"

namespace Poker {

void Component::setEnabled(bool enabled) {
  _enabled = enabled;
  UpdateRunning();
}

void Component::UpdateRunning() {
  const bool running = _created && !_destroyed && _enabled && _object->isActiveInScene();
  if (running == std::exchange(_running, running)) return;
  if (running) {
    OnEnable();
  } else {
    OnDisable();
  }
}

void Component::Destroy() {
  if (std::exchange(_destroyed, true)) return;
  if (_created) {
    // With `_destroyed` set, this calls OnDisable on a running component before its OnDestroy.
    Failure::Contain([this] { UpdateRunning(); });
    Failure::Contain([this] { OnDestroy(); });
    Unregister();
  }
  _lifetime.Cancel();
}

}  // namespace Poker
