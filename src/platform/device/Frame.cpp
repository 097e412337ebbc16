#include "platform/device/Frame.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace Poker::Device {
namespace {

// The first triangle of a batch, or the end of them all: the batches follow one another.
std::size_t FirstTriangle(const Frame& frame, std::size_t batch) {
  return batch == 0 ? 0 : frame.batches[batch - 1].end;
}

// Shapes that move by less than a pixel snap to the same pixels, but by way of slightly different arithmetic.
bool Alike(const Triangle& a, const Triangle& b) {
  constexpr float kSamePosition = 1.0F / 1024;  // Pixels.
  constexpr float kSameUv = 1.0F / 65536;       // Of the texture.
  const auto near = [](UI::Vec2 p, UI::Vec2 q, float tolerance) {
    return std::abs(p.x - q.x) <= tolerance && std::abs(p.y - q.y) <= tolerance;
  };
  return std::ranges::equal(a, b, [&](const FrameVertex& u, const FrameVertex& v) {
    return u.rgba == v.rgba && near(u.position, v.position, kSamePosition) && near(u.uv, v.uv, kSameUv);
  });
}

// Puts `with` in place of the elements from `first` to `end`, moving those after them only if the count changes.
template <class T>
void ReplaceRange(std::vector<T>& into, std::size_t first, std::size_t end, std::vector<T>& with) {
  const auto at = [&into](std::size_t index) { return into.begin() + static_cast<std::ptrdiff_t>(index); };
  const std::size_t common = std::min(end - first, with.size());
  std::move(with.begin(), with.begin() + static_cast<std::ptrdiff_t>(common), at(first));
  if (with.size() > common) {
    into.insert(at(first + common), std::make_move_iterator(with.begin() + static_cast<std::ptrdiff_t>(common)),
                std::make_move_iterator(with.end()));
  } else {
    into.erase(at(first + common), at(end));
  }
}

// Repainting a few pixels twice costs less than walking the shapes once more for a separate area.
constexpr float kMergeSlack = 1024;
constexpr std::size_t kMostChanges = 8;

float Area(const UI::Rect& rect) { return rect.width * rect.height; }

// How many pixels merging the two would repaint that neither holds.
float Waste(const UI::Rect& a, const UI::Rect& b) {
  return Area(a.Union(b)) - Area(a) - Area(b) + Area(a.Intersection(b));
}

}  // namespace

void Frame::MarkChanged(const UI::Rect& area) {
  UI::Rect rect = area;
  if (rect.empty()) return;
  // A merged area may now reach others, so the search starts again after each merge.
  for (auto merging = changes.begin(); merging != changes.end();) {
    if (Waste(*merging, rect) > kMergeSlack) {
      ++merging;
      continue;
    }
    rect = rect.Union(*merging);
    changes.erase(merging);
    merging = changes.begin();
  }
  if (changes.size() < kMostChanges) {
    changes.push_back(rect);
    return;
  }
  const auto nearest =
      std::ranges::min_element(changes, {}, [&rect](const UI::Rect& other) { return Waste(other, rect); });
  *nearest = nearest->Union(rect);
}

Piece Frame::PieceOf(std::size_t firstBatch, std::size_t endBatch) const {
  constexpr float kFar = std::numeric_limits<float>::max();
  UI::Vec2 low{kFar, kFar};
  UI::Vec2 high{-kFar, -kFar};
  for (std::size_t i = FirstTriangle(*this, firstBatch); i < FirstTriangle(*this, endBatch); ++i) {
    for (const FrameVertex& vertex : triangles[i]) {
      low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
      high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
  }
  if (high.x < low.x) return {firstBatch, endBatch, {}};
  const UI::Vec2 corner{std::floor(low.x), std::floor(low.y)};
  return {firstBatch, endBatch, {corner.x, corner.y, std::ceil(high.x) - corner.x, std::ceil(high.y) - corner.y}};
}

Piece Frame::Append(const Frame& from, const Piece& piece) {
  const std::size_t firstBatch = batches.size();
  for (std::size_t i = piece.firstBatch; i < piece.endBatch; ++i) {
    const Batch& batch = from.batches[i];
    const std::size_t begin = triangles.size();
    triangles.insert(triangles.end(), from.triangles.begin() + static_cast<std::ptrdiff_t>(batch.begin),
                     from.triangles.begin() + static_cast<std::ptrdiff_t>(batch.end));
    batches.push_back({batch.texture, begin, triangles.size()});
  }
  return {firstBatch, batches.size(), piece.bounds};
}

bool Frame::PaintsAlike(const Piece& piece, const Frame& other, const Piece& otherPiece) const {
  if (piece.endBatch - piece.firstBatch != otherPiece.endBatch - otherPiece.firstBatch) return false;
  const auto at = [](const Frame& frame, std::size_t index) {
    return frame.triangles.begin() + static_cast<std::ptrdiff_t>(index);
  };
  for (std::size_t i = 0; i < piece.endBatch - piece.firstBatch; ++i) {
    const Batch& mine = batches[piece.firstBatch + i];
    const Batch& theirs = other.batches[otherPiece.firstBatch + i];
    if (mine.texture != theirs.texture || mine.end - mine.begin != theirs.end - theirs.begin ||
        !std::equal(at(*this, mine.begin), at(*this, mine.end), at(other, theirs.begin), Alike)) {
      return false;
    }
  }
  return true;
}

// Those after the new pieces move along, as do their batches and triangles.
void Frame::Replace(std::size_t firstPiece, std::size_t endPiece, Frame& with) {
  const std::size_t firstBatch = pieces[firstPiece - 1].endBatch;
  const std::size_t endBatch = pieces[endPiece - 1].endBatch;
  const std::size_t firstTriangle = FirstTriangle(*this, firstBatch);
  const std::size_t endTriangle = FirstTriangle(*this, endBatch);
  // A turning shape takes a triangle more or less from frame to frame. Made up to as many by triangles that cover no
  // pixel, the new ones leave the many after them where they are.
  if (with.triangles.size() < endTriangle - firstTriangle && with.batches.size() == endBatch - firstBatch &&
      !with.batches.empty() && !with.triangles.empty()) {
    const FrameVertex corner = with.triangles.back()[0];
    with.triangles.resize(endTriangle - firstTriangle, {corner, corner, corner});
    with.batches.back().end = with.triangles.size();
  }
  const std::size_t newEndTriangle = firstTriangle + with.triangles.size();
  const std::size_t newEndBatch = firstBatch + with.batches.size();
  const std::size_t newEndPiece = firstPiece + with.pieces.size();
  for (Batch& batch : with.batches) {
    batch.begin += firstTriangle;
    batch.end += firstTriangle;
  }
  for (Piece& piece : with.pieces) {
    piece.firstBatch += firstBatch;
    piece.endBatch += firstBatch;
  }
  ReplaceRange(triangles, firstTriangle, endTriangle, with.triangles);
  ReplaceRange(batches, firstBatch, endBatch, with.batches);
  ReplaceRange(pieces, firstPiece, endPiece, with.pieces);
  // Where as many triangles and batches take the place of as many, those after them stay where they are.
  if (newEndTriangle == endTriangle && newEndBatch == endBatch) return;
  for (std::size_t i = newEndBatch; i < batches.size(); ++i) {
    batches[i].begin = batches[i].begin - endTriangle + newEndTriangle;
    batches[i].end = batches[i].end - endTriangle + newEndTriangle;
  }
  for (std::size_t i = newEndPiece; i < pieces.size(); ++i) {
    pieces[i].firstBatch = pieces[i].firstBatch - endBatch + newEndBatch;
    pieces[i].endBatch = pieces[i].endBatch - endBatch + newEndBatch;
  }
}

}  // namespace Poker::Device
