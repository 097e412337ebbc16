/*
 * Works out world rotations from the chain of parent objects, and resets, turns or switches
 * objects in a scene. Reading and setting a world rotation both go through ParentRotation, so the
 * two undo each other.
 */
#include "foundation/SceneHelpers.h"

#include <cmath>

#include "platform/runtime/SceneObject.h"

namespace Poker {
namespace {

Rotation ParentRotation(const SceneTransform& transform) {
  for (const SceneObject* above = transform.sceneObject().parent(); above != nullptr; above = above->parent()) {
    // The nearest transform is enough, because its worldRotation climbs the rest of the way
    // itself. Objects without a transform are passed over.
    if (const auto* parent = above->Get<SceneTransform>()) return parent->worldRotation();
  }
  return {};
}

template <class Kind>
void EnableAll(SceneObject& object, bool enabled) {
  object.ForEachComponent([enabled](Component& component) {
    if (dynamic_cast<Kind*>(&component) != nullptr) component.setEnabled(enabled);
  });
}

}  // namespace

Rotation operator*(Rotation a, Rotation b) {
  return {.x = a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          .y = a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          .z = a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
          .w = a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Rotation SceneTransform::worldRotation() const { return ParentRotation(*this) * localRotation; }

// Solves parent * local = rotation for local. Inverse only flips signs, so this holds for unit
// quaternions alone.
void SceneTransform::setWorldRotation(Rotation rotation) { localRotation = ParentRotation(*this).Inverse() * rotation; }

namespace ExtensionUtils {

void ResetTransformation(SceneTransform& trans) {
  trans.position = {};
  trans.localRotation = {};
  trans.localScale = {1, 1, 1};
}

void LookAtY(SceneTransform& transform, Vector3 point) {
  const Vector3 direction = DirectionTo(transform.position, point);
  // A quaternion holds the sine and cosine of half the turn. A point straight along X gives 90
  // degrees, so y and w are both about 0.707.
  const float halfAngle = std::atan2(direction.x, direction.z) / 2;
  transform.setWorldRotation({.y = std::sin(halfAngle), .w = std::cos(halfAngle)});
}

void SetLayerRecursively(SceneObject& object, int layer) {
  object.layer = layer;
  for (const auto& child : object.children()) child->layer = layer;
}

void SetCollisionRecursively(SceneObject& object, bool tf) { EnableAll<Collider>(object, tf); }

void SetVisualRecursively(SceneObject& object, bool tf) { EnableAll<SceneRenderer>(object, tf); }

}  // namespace ExtensionUtils
}  // namespace Poker
