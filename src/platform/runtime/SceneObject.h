// A node of the scene: it owns components and child objects, and they are active and destroyed with it.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/Component.h"

namespace Poker {

class SceneObject {
 public:
  explicit SceneObject(SceneObject* parent = nullptr) : _parent(parent) {}
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  // The component is created and enabled before this returns, and starts with the next frame.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  // The first component of that type on this object, if any.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* const match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  SceneObject& AddChild();
  SceneObject* parent() const { return _parent; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return _children; }

  // Visits the components of this object and of its active descendants. The visitor may add and destroy objects.
  void ForEachComponent(const std::function<void(Component&)>& visit);

  bool isActive() const { return _active; }
  bool isActiveInScene() const { return _active && (_parent == nullptr || _parent->isActiveInScene()); }
  void SetActive(bool active);

  // For an object at the top of the scene: lets it outlive scene loads.
  void KeepAcrossScenes() { _keptAcrossScenes = true; }

  // Disables and destroys everything on and below this object now; the memory goes at the end of the frame.
  void Destroy();
  bool isDestroyed() const { return _destroyed; }

  int layer = 0;

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Component> component);
  void ReleaseDestroyed();

  SceneObject* _parent;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<SceneObject>> _children;
  bool _active = true;
  bool _keptAcrossScenes = false;
  bool _destroyed = false;
};

}  // namespace Poker
