// One picture as textured triangles in pixels, back to front: what the GPU and the software rasteriser both draw.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/device/Bitmap.h"
#include "platform/ui/Geometry.h"

namespace Poker::Device {

struct FrameVertex {
  UI::Vec2 position{};
  UI::Vec2 uv{};
  std::array<std::uint8_t, 4> rgba{};  // Premultiplied.

  bool operator==(const FrameVertex&) const = default;
};

using Triangle = std::array<FrameVertex, 3>;

// Triangles that follow one another and share a texture (or have none).
struct Batch {
  std::shared_ptr<const Bitmap> texture;
  std::size_t begin = 0;
  std::size_t end = 0;
};

struct Frame {
  Pixel background = 0;
  std::vector<Triangle> triangles;
  std::vector<Batch> batches;
};

// A rectangle of whole pixels outside which the two frames look the same; empty when they are alike.
UI::Rect ChangedArea(const Frame& before, const Frame& after);

}  // namespace Poker::Device
