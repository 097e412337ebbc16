#include "platform/device/Frame.h"

#include <algorithm>
#include <limits>

namespace Poker::Device {
namespace {

class Extent {
 public:
  void Include(const Triangle& triangle) {
    for (const FrameVertex& vertex : triangle) {
      _min = {std::min(_min.x, vertex.position.x), std::min(_min.y, vertex.position.y)};
      _max = {std::max(_max.x, vertex.position.x), std::max(_max.y, vertex.position.y)};
    }
  }

  UI::Rect Pixels() const {
    if (_max.x < _min.x) return {};
    const UI::Vec2 corner{std::floor(_min.x), std::floor(_min.y)};
    return {corner.x, corner.y, std::ceil(_max.x) - corner.x, std::ceil(_max.y) - corner.y};
  }

 private:
  static constexpr float kFar = std::numeric_limits<float>::max();
  UI::Vec2 _min{kFar, kFar};
  UI::Vec2 _max{-kFar, -kFar};
};

std::vector<const Bitmap*> TextureOfEachTriangle(const Frame& frame) {
  std::vector<const Bitmap*> textures;
  textures.reserve(frame.triangles.size());
  for (const Batch& batch : frame.batches) textures.resize(batch.end, batch.texture.get());
  return textures;
}

}  // namespace

UI::Rect ChangedArea(const Frame& before, const Frame& after) {
  const auto texturesBefore = TextureOfEachTriangle(before);
  const auto texturesAfter = TextureOfEachTriangle(after);
  const auto same = [&](std::size_t i, std::size_t j) {
    return texturesBefore[i] == texturesAfter[j] && before.triangles[i] == after.triangles[j];
  };

  // Pairing the triangles from the end first keeps an insertion from making everything after it look changed.
  std::size_t endBefore = before.triangles.size();
  std::size_t endAfter = after.triangles.size();
  while (endBefore > 0 && endAfter > 0 && same(endBefore - 1, endAfter - 1)) {
    --endBefore;
    --endAfter;
  }
  Extent changed;
  for (std::size_t i = 0; i < std::max(endBefore, endAfter); ++i) {
    if (i < endBefore && i < endAfter && same(i, i)) continue;
    if (i < endBefore) changed.Include(before.triangles[i]);
    if (i < endAfter) changed.Include(after.triangles[i]);
  }
  return changed.Pixels();
}

}  // namespace Poker::Device
