/*
 * Builds the ring as pairs of vertices, one on the outer edge and one `_borderSize` further in,
 * joined by two triangles per step. The setters only store values and mark the mesh dirty;
 * `UpdateMesh` does the work and clears the mark.
 */
#include "toolkit/EllipseMesh.h"

#include <cmath>
#include <limits>

namespace Poker {

void EllipseMesh::setNumSteps(int numSteps) {
  _isDirty = _isDirty || numSteps != _numSteps;
  _numSteps = numSteps;
}

void EllipseMesh::setColor(UI::Color color) {
  constexpr float kSmallestSquaredChange = 1e-10F;
  float squaredChange = 0;
  for (const float change : {color.r - _color.r, color.g - _color.g, color.b - _color.b, color.a - _color.a}) {
    squaredChange += change * change;
  }
  // Smaller changes are stored without a rebuild, so the vertices keep the earlier colour until
  // something else dirties the mesh.
  _isDirty = _isDirty || squaredChange >= kSmallestSquaredChange;
  _color = color;
}

void EllipseMesh::UpdateMesh() {
  if (!_isDirty) return;
  _vertices.clear();
  _indices.clear();
  for (int step = 0; step < _numSteps; ++step) {
    const float angle = UI::Radians(360.0F * static_cast<float>(step + 1) / static_cast<float>(_numSteps));
    for (const float inset : {0.0F, _borderSize}) {
      _vertices.push_back(
          {{_width + std::sin(angle) * (_width - inset), _height - std::cos(angle) * (_height - inset)}, _color});
    }
    const int outer = 2 * step;
    // Step 0 joins on to the last pair, which lies at 360 degrees: with 4 steps, `previous` is 6
    // and `outer` is 0, at 90 degrees.
    const int previous = 2 * ((step + _numSteps - 1) % _numSteps);
    for (const int index : {previous, outer, outer + 1, previous, outer + 1, previous + 1}) {
      _indices.push_back(static_cast<std::uint16_t>(index));
    }
  }
  _isDirty = false;
}

void EllipseMesh::CompareAndWrite(float& field, float newValue) {
  // A NaN fails this comparison, so the old value stays.
  if (std::abs(field - newValue) > std::numeric_limits<float>::denorm_min()) {
    field = newValue;
    _isDirty = true;
  }
}

}  // namespace Poker
