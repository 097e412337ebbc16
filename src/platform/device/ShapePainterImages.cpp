#include <algorithm>
#include <array>
#include <string>

#include "platform/device/AssetResources.h"
#include "platform/device/ShapePainter.h"
#include "platform/runtime/Log.h"

namespace Poker::Device {
namespace {

using UI::Rect;
using UI::Transform;
using UI::Vec2;

constexpr float kLargestTexture = 2560;

// The next power of the square root of two: an image that grows or shrinks is rasterised only a few times on the way.
float ZoomStep(float zoom) {
  constexpr float kSlack = 0.05F;
  constexpr float kSmallestStep = 0.25F;
  return std::max(kSmallestStep, std::exp2(std::ceil(2 * std::log2(zoom) - kSlack) / 2));
}

// The four lines that cut a length into a leading margin, a middle and a trailing margin.
std::array<float, 4> Cuts(float start, float length, float leading, float trailing) {
  return {start, start + leading, start + length - trailing, start + length};
}

}  // namespace

void ShapePainter::operator()(const UI::ImageShape& image) const {
  if (image.image == UI::ImageId::None || image.source.empty() || !IsVisible(image.rect)) return;
  if (image.slices != UI::Edges{}) {
    DrawSliced(image);
    return;
  }
  // The size in pixels must not depend on the position, or a moving image would be rasterised again and again.
  Rect rect = image.rect;
  if (_isAligned) {
    const Vec2 pixels = rect.size() * _pixelsPerUnit.x;
    const Vec2 size =
        Vec2{std::max(1.0F, std::round(pixels.x)), std::max(1.0F, std::round(pixels.y))} / _pixelsPerUnit.x;
    const Vec2 corner = Snap(rect.center() - size / 2);
    rect = {corner.x, corner.y, size.x, size.y};
  }
  Paint paint =
      ImagePaint(image.image, {rect.width / image.source.width, rect.height / image.source.height}, image.tint);
  paint.toUv = paint.toUv * Mapping(rect, image.source);
  FillBox(RoundedBox(rect, image.radii, _pixelsPerUnit.x), paint);
}

// `drawnSize` is that of the whole image. The paint's `toUv` starts from fractions of the image.
ShapePainter::Paint ShapePainter::ImagePaint(UI::ImageId id, Vec2 drawnSize, UI::Color tint) const {
  const ImageFile& file = _context.resources.image(id);
  const float aspect = file.size().x / file.size().y;
  const float unscaled = _context.viewport.pixelsPerUnit();
  const float scale = unscaled * ZoomStep(std::max(_pixelsPerUnit.x, _pixelsPerUnit.y) / unscaled);
  // Rounding the height to whole pixels must not count as stretching.
  const float wanted = std::max(drawnSize.x * scale, (drawnSize.y * scale - 1) * aspect);
  const float width = std::max(1.0F, std::round(std::min(wanted, kLargestTexture * std::min(1.0F, aspect))));

  // Built by hand: every frame looks up the images that it draws again.
  const std::string key =
      "image " + std::to_string(static_cast<int>(id)) + ' ' + std::to_string(static_cast<int>(width));
  auto bitmap = _context.bitmaps.Get(key, [&] {
    try {
      return file.Rasterize(static_cast<int>(width));
    } catch (const std::runtime_error& error) {
      Log::Error("{}", error.what());
      return Bitmap(1, 1);
    }
  });
  // Within a pixel of its own proportions the image is drawn row for row, which keeps it sharp.
  const float exactRows = width / aspect;
  const float rows = _isAligned && std::abs(drawnSize.y * scale - exactRows) < 1 ? drawnSize.y * scale : exactRows;
  const Transform toUv = Transform::Scaling({1, rows / static_cast<float>(bitmap->height)});
  return {tint, std::move(bitmap), toUv};
}

void ShapePainter::DrawSliced(const UI::ImageShape& image) const {
  const Vec2 natural = _context.resources.image(image.image).size();
  const UI::Edges& slices = image.slices;
  const Rect& rect = image.rect;
  // Margins that do not fit shrink together, so that the corners keep their shape.
  const float scale = std::min(
      {image.sliceScale, rect.width / (slices.left + slices.right), rect.height / (slices.top + slices.bottom)});
  const auto xs = Cuts(rect.x, rect.width, slices.left * scale, slices.right * scale);
  const auto ys = Cuts(rect.y, rect.height, slices.top * scale, slices.bottom * scale);
  const auto us = Cuts(image.source.x, image.source.width, slices.left / natural.x, slices.right / natural.x);
  const auto vs = Cuts(image.source.y, image.source.height, slices.top / natural.y, slices.bottom / natural.y);

  const Paint paint = ImagePaint(image.image, natural * image.sliceScale, image.tint);
  const auto vertex = [&](std::size_t column, std::size_t row) {
    UI::Vertex made = MakeVertex(Snap(Vec2{xs[column], ys[row]}), paint);
    made.uv = paint.toUv.Apply({us[column], vs[row]});
    return made;
  };
  _builder.SetTexture(paint.texture);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      _builder.AddQuad(vertex(column, row), vertex(column + 1, row), vertex(column + 1, row + 1),
                       vertex(column, row + 1));
    }
  }
}

}  // namespace Poker::Device
