/*
 * Switches scenes and walks the components of the current one. `Load` only notes an index; the
 * start of the next frame destroys the old objects, runs the builder and starts the components
 * that are due. Calls into components go through `Failure::Contain` one by one, while a builder's
 * exception passes to the caller.
 */
#include "platform/runtime/Scene.h"

#include <algorithm>

#include "platform/runtime/Failure.h"
#include "platform/runtime/Log.h"

namespace Poker {

void Scene::Define(std::string name, Builder build) { _definitions.push_back({std::move(name), std::move(build)}); }

bool Scene::Load(int index) {
  if (index < 0 || index >= std::ssize(_definitions)) {
    Log::Error("There is no such scene to load");
    return false;
  }
  _pendingIndex = index;
  return true;
}

bool Scene::Load(std::string_view name) {
  // An unknown name gives the position past the last definition, which the other `Load` refuses.
  return Load(static_cast<int>(std::ranges::find(_definitions, name, &Definition::name) - _definitions.begin()));
}

void Scene::Clear() {
  DestroyObjects(true);
  _definitions.clear();
  _pendingIndex.reset();
  _loadedIndex = -1;
}

void Scene::DestroyObjects(bool includingKept) {
  // Newest first. `Destroy` only marks an object and leaves it in the list, so the indices hold
  // until the release below.
  for (std::size_t i = _root._children.size(); i-- > 0;) {
    SceneObject& object = *_root._children[i];
    if (includingKept || !object._keptAcrossScenes) object.Destroy();
  }
  ReleaseDestroyed();
}

// A scene that cannot be built leaves nothing to run, so that failure is the caller's.
void Scene::LoadAndStart() {
  // Cleared before the builder runs, so a builder that calls `Load` itself sets the next frame's
  // scene, and one that throws is not run again.
  if (const auto index = std::exchange(_pendingIndex, std::nullopt)) {
    DestroyObjects(false);
    _loadedIndex = *index;
    _definitions[static_cast<std::size_t>(*index)].build(*this);
  }
  if (IsEmpty()) return;
  _root.ForEachComponent([](Component& component) {
    // Marked before `Start` runs, so a component whose `Start` fails does not get a second one. A
    // component that is not running stays unmarked and starts in a later frame.
    if (component._running && !std::exchange(component._started, true)) Failure::Contain([&] { component.Start(); });
  });
}

void Scene::VisitRunning(void (*visit)(Component&)) {
  _root.ForEachComponent([visit](Component& component) {
    // A component added during this walk may be reached by it, but has not started and so waits
    // for the next frame.
    if (component._running && component._started) Failure::Contain([&] { visit(component); });
  });
}

void Scene::ForEachNewestFirst(void (*visit)(Component&)) {
  // The walk goes forward only, so the components are gathered first and then reversed. One that
  // an earlier visit destroyed is skipped.
  std::vector<Component*> components;
  _root.ForEachComponent([&](Component& component) { components.push_back(&component); });
  std::ranges::reverse(components);
  for (Component* const component : components) {
    if (!component->_destroyed) Failure::Contain([&] { visit(*component); });
  }
}

}  // namespace Poker
