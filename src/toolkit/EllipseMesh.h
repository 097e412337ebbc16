// The triangles of an elliptical ring, rebuilt only when an input has changed. Its segments run clockwise from 12
// o'clock with six indices each, so the first indices alone draw an arc.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/DrawList.h"

namespace Poker {

class EllipseMesh {
 public:
  static constexpr int kIndicesPerStep = 6;

  explicit EllipseMesh(int numSteps) : _numSteps(numSteps) {}

  int numSteps() const { return _numSteps; }
  void setNumSteps(int numSteps);
  // The half-extents: the ring fills the rectangle from the origin to twice these.
  float width() const { return _width; }
  void setWidth(float width) { CompareAndWrite(_width, width); }
  float height() const { return _height; }
  void setHeight(float height) { CompareAndWrite(_height, height); }
  // The thickness of the ring.
  float borderSize() const { return _borderSize; }
  void setBorderSize(float size) { CompareAndWrite(_borderSize, size); }
  UI::Color color() const { return _color; }
  void setColor(UI::Color color);

  bool isDirty() const { return _isDirty; }
  void UpdateMesh();
  const std::vector<UI::Vertex>& vertices() const { return _vertices; }
  const std::vector<std::uint16_t>& indices() const { return _indices; }

 private:
  void CompareAndWrite(float& field, float newValue);

  int _numSteps;
  float _width = 0;
  float _height = 0;
  UI::Color _color;
  float _borderSize = 0;
  bool _isDirty = true;
  std::vector<UI::Vertex> _vertices;
  std::vector<std::uint16_t> _indices;
};

}  // namespace Poker
