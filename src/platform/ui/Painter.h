// What an element draws its own content with; see `Element::DrawContent`.
#pragma once

#include <utility>

#include "platform/ui/DrawList.h"

namespace Poker::UI {

// Takes shapes in the element's local coordinates: the origin is its top left corner and y points down.
class Painter {
 public:
  Painter(DrawList& list, Resources& resources, const Transform& transform, float opacity)
      : _list(list), _resources(resources), _transform(transform), _opacity(opacity) {}

  // A `MeshShape`, or any other shape of DrawList.h.
  void Draw(Shape shape) { _list.Add(std::move(shape), _transform, _opacity); }

  Resources& resources() const { return _resources; }

 private:
  DrawList& _list;
  Resources& _resources;
  Transform _transform;
  float _opacity;
};

}  // namespace Poker::UI
