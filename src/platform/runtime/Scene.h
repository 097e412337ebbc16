// The objects that exist now, and the named set-ups that can replace them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/SceneObject.h"

namespace Poker {

class Scene {
 public:
  using Builder = std::function<void(Scene&)>;

  // Inline, as every frame asks for it.
  static Scene& Current() {
    static Scene scene;
    return scene;
  }

  // Makes a scene known. Its index is the number of scenes defined before it.
  void Define(std::string name, Builder build);

  // At the start of the next frame, destroys every object not kept across scenes and builds that scene.
  // False, with nothing changed, when there is no such scene.
  bool Load(int index);
  bool Load(std::string_view name);

  // -1 before the first load.
  int loadedIndex() const { return _loadedIndex; }

  SceneObject& AddObject() { return _root.AddChild(); }

  // Adds a component on an object of its own.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return AddObject().Add<T>(std::forward<Args>(args)...);
  }

  // Destroys and releases every object and forgets the defined scenes. Not to be called from within a frame.
  void Clear();

 private:
  friend class Application;
  friend class FrameLoop;

  struct Definition {
    std::string name;
    Builder build;
  };

  // Inline, because most frames of a table server or a benchmark have no scene to load and no objects to visit.
  void BeginFrame() {
    if (_pendingIndex || !IsEmpty()) LoadAndStart();
  }
  void ForEachRunning(void (*visit)(Component&)) {
    if (!IsEmpty()) VisitRunning(visit);
  }
  // A pending scene, then the components that have not started.
  void LoadAndStart();
  void VisitRunning(void (*visit)(Component&));
  // For pausing and quitting: what a component does then is still seen, and saved, by those it stands on.
  void ForEachNewestFirst(void (*visit)(Component&));
  void DestroyObjects(bool includingKept);
  void ReleaseDestroyed() {
    if (!IsEmpty()) _root.ReleaseDestroyed();
  }
  // A table server or a benchmark runs frames with no scene at all, so those frames skip the walk.
  bool IsEmpty() const { return _root._components.empty() && _root._children.empty(); }

  SceneObject _root;
  std::vector<Definition> _definitions;
  std::optional<int> _pendingIndex;
  int _loadedIndex = -1;
};

}  // namespace Poker
