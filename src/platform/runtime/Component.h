// A piece of behaviour on a scene object, called by the frame loop and on the application's events.
#pragma once

#include "platform/runtime/Cancellation.h"

namespace Poker {

class SceneObject;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& sceneObject() const { return *_object; }

  // Ends when the component is destroyed or its object deactivated, and takes along the component's own coroutines
  // and whatever else was started with it.
  const Lifetime& lifetime() const { return _lifetime; }

  bool enabled() const { return _enabled; }
  void setEnabled(bool enabled);
  bool isDestroyed() const { return _destroyed; }

 protected:
  // When it is added to its object.
  virtual void OnCreate() {}
  // Whenever it comes to be enabled on an active object, and whenever that ends.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before its first update.
  virtual void Start() {}
  virtual void Update() {}
  virtual void AfterUpdate() {}
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Application;
  friend class FrameLoop;
  friend class Scene;
  friend class SceneObject;

  // A component that may not exist is destroyed with its object, and none of its hooks is called.
  virtual bool Register() { return true; }
  virtual void Unregister() {}

  void UpdateRunning();
  void Destroy();

  SceneObject* _object = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _destroyed = false;
  Lifetime _lifetime;
};

// A component of which one exists: the first is `instance` from before its `OnCreate` until after its `OnDestroy`,
// and a second destroys its own object. `Singleton<T>::instance` can be read where T is only declared.
template <class T>
class Singleton : public Component {
 public:
  static inline T* instance = nullptr;

 private:
  bool Register() final {
    if (instance != nullptr) return false;
    instance = static_cast<T*>(this);
    return true;
  }

  void Unregister() final { instance = nullptr; }
};

}  // namespace Poker
