#include "platform/runtime/SceneObject.h"

namespace Poker {

SceneObject& SceneObject::AddChild() {
  SceneObject& child = *_children.emplace_back(std::make_unique<SceneObject>(this));
  // It is released with this object, so nothing may come to life on it.
  child._destroyed = _destroyed;
  return child;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._object = this;
  if (_destroyed || !added.Register()) {
    added.Destroy();
    Destroy();
    return;
  }
  added._created = true;
  added.OnCreate();
  added.UpdateRunning();
}

// NOLINTBEGIN(modernize-loop-convert): by index, because the lists may grow meanwhile.
void SceneObject::ForEachComponent(const std::function<void(Component&)>& visit) {
  for (std::size_t i = 0; i < _components.size(); ++i) {
    if (!_components[i]->_destroyed) visit(*_components[i]);
  }
  for (std::size_t i = 0; i < _children.size(); ++i) {
    if (_children[i]->_active) _children[i]->ForEachComponent(visit);
  }
}
// NOLINTEND(modernize-loop-convert)

void SceneObject::SetActive(bool active) {
  if (active == std::exchange(_active, active)) return;
  ForEachComponent([active](Component& component) {
    component.UpdateRunning();
    if (!active && !component._destroyed) component._lifetime.Reset();
  });
}

// Last made, first destroyed: a component may rely on the earlier ones to the end.
void SceneObject::Destroy() {
  if (std::exchange(_destroyed, true)) return;
  for (std::size_t i = _children.size(); i-- > 0;) _children[i]->Destroy();
  for (std::size_t i = _components.size(); i-- > 0;) _components[i]->Destroy();
}

void SceneObject::ReleaseDestroyed() {
  for (std::size_t i = _children.size(); i-- > 0;) {
    _children[i]->ReleaseDestroyed();
    if (!_children[i]->_destroyed) continue;
    const auto released = std::move(_children[i]);
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(i));
  }
  while (_destroyed && !_components.empty()) _components.pop_back();
}

}  // namespace Poker
