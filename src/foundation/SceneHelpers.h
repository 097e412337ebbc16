// Helpers for things placed in a scene rather than on a screen, with the few components that they work on.
#pragma once

#include "platform/runtime/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace Poker {

// Y is up and Z is forward.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  bool operator==(const Vector3&) const = default;
};

// A rotation as a unit quaternion; by default none.
struct Rotation {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  Rotation Inverse() const { return {-x, -y, -z, w}; }
  // `b`, then `a`.
  friend Rotation operator*(Rotation a, Rotation b);
  bool operator==(const Rotation&) const = default;
};

// Where an object stands. Its rotation and scale are relative to the nearest transform above it.
struct SceneTransform : Component {
  Rotation worldRotation() const;
  void setWorldRotation(Rotation rotation);

  Vector3 position;  // In the world.
  Rotation localRotation;
  Vector3 localScale{1, 1, 1};
};

// Bases of the components that collide and that draw.
struct Collider : Component {};
struct SceneRenderer : Component {};

struct SceneImage : SceneRenderer {
  UI::Color color = UI::Color::White();
};

struct ParticleEmitter : Component {
  bool emits = true;
  // The range of particles a second.
  float minRate = 0;
  float maxRate = 0;
};

namespace ExtensionUtils {

inline UI::Color WithAlpha(UI::Color color, float alpha) { return color.WithAlpha(alpha); }

inline void SetTransparency(SceneImage* image, float transparency) {
  if (image != nullptr) image->color.a = transparency;
}

inline Vector3 DirectionTo(Vector3 a, Vector3 b) { return {b.x - a.x, b.y - a.y, b.z - a.z}; }
inline UI::Vec2 xy(Vector3 v) { return {v.x, v.y}; }

void ResetTransformation(SceneTransform& trans);
// Turns about the vertical axis only.
void LookAtY(SceneTransform& transform, Vector3 point);

inline void EnableEmission(ParticleEmitter& particleSystem, bool enabled) { particleSystem.emits = enabled; }
inline float GetEmissionRate(const ParticleEmitter& particleSystem) { return particleSystem.maxRate; }
inline void SetEmissionRate(ParticleEmitter& particleSystem, float rate) { particleSystem.maxRate = rate; }

// The object and its direct children only.
void SetLayerRecursively(SceneObject& object, int layer);
// Every collider, or every renderer, on the object and its active descendants.
void SetCollisionRecursively(SceneObject& object, bool tf);
void SetVisualRecursively(SceneObject& object, bool tf);

}  // namespace ExtensionUtils
}  // namespace Poker
