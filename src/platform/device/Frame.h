// One picture as textured triangles in pixels, back to front: what the GPU and the software rasteriser both draw.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/device/Bitmap.h"
#include "platform/device/Viewport.h"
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

// The batches that one shape made, and the whole pixels that they may touch. No batch belongs to two pieces, so that a
// shape that stays the same can keep its triangles while its neighbours are made again.
struct Piece {
  std::size_t firstBatch = 0;
  std::size_t endBatch = 0;
  UI::Rect bounds{};
};

struct Frame {
  // Adds an area of whole pixels to `changes`, merging it with those that it would not make much larger.
  void MarkChanged(const UI::Rect& area);

  // The piece of the batches from `firstBatch` up to `endBatch`.
  Piece PieceOf(std::size_t firstBatch, std::size_t endBatch) const;
  // Appends a piece of another frame, with its batches and triangles, and gives its place here.
  Piece Append(const Frame& from, const Piece& piece);
  // Whether the two would paint the same pixels.
  bool PaintsAlike(const Piece& piece, const Frame& other, const Piece& otherPiece) const;
  // Puts the pieces of `with` in place of those from `firstPiece` up to `endPiece`, with their batches and triangles.
  // Leaves `with` to be cleared.
  void Replace(std::size_t firstPiece, std::size_t endPiece, Frame& with);

  Pixel background = 0;
  std::vector<Triangle> triangles;
  std::vector<Batch> batches;
  std::vector<Piece> pieces;
  PixelSize screen{};
  // Raised each time the picture changes. `changes` holds where it differs from the picture of the revision before, and
  // the pieces below `firstChangedPiece` are as they were then.
  std::uint64_t revision = 0;
  std::vector<UI::Rect> changes;
  std::size_t firstChangedPiece = 0;
  // And those from this one on are as they were then, at the same places.
  std::size_t endChangedPiece = 0;
};

}  // namespace Poker::Device
