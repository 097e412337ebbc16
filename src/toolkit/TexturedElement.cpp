/*
 * Builds two triangles that share a diagonal, and draws nothing when the box is practically empty.
 */
#include "toolkit/TexturedElement.h"

#include "platform/ui/Painter.h"

namespace Poker {

void TexturedElement::DrawContent(UI::Painter& painter) {
  constexpr float kSmallestSide = 0.01F;
  const UI::Vec2 size = contentRect().size();
  if (size.x < kSmallestSide || size.y < kSmallestSide) return;

  UI::MeshShape quad{.indices = {0, 1, 2, 2, 3, 0}};
  // Each unit corner is also its texture coordinate, so the whole image stretches over the box.
  for (const UI::Vec2 corner : {UI::Vec2{0, 1}, UI::Vec2{0, 0}, UI::Vec2{1, 0}, UI::Vec2{1, 1}}) {
    quad.vertices.push_back({.position = {corner.x * size.x, corner.y * size.y}, .uv = corner});
  }
  if (const auto image = painter.resources().FindImage(_image)) quad.image = image->id;
  painter.Draw(std::move(quad));
}

}  // namespace Poker
