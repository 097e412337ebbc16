#include "platform/device/Rasterizer.h"

#include <algorithm>
#include <span>

namespace Poker::Device {
namespace {

using UI::Vec2;

constexpr Pixel kEvenChannels = 0x00ff00ff;
constexpr Pixel kOddChannels = 0xff00ff00;
constexpr unsigned kWhole = 256;  // Weights are 8-bit fractions, so two channels fit in one multiplication.

Pixel Lerp(Pixel from, Pixel to, unsigned weight) {
  const unsigned rest = kWhole - weight;
  const Pixel even = ((from & kEvenChannels) * rest + (to & kEvenChannels) * weight) >> 8;
  const Pixel odd = (from >> 8 & kEvenChannels) * rest + (to >> 8 & kEvenChannels) * weight;
  return (even & kEvenChannels) | (odd & kOddChannels);
}

void Blend(Pixel source, Pixel& destination) {
  const unsigned alpha = source >> 24;
  if (alpha == 0) return;
  destination = alpha == 0xff ? source : source + Lerp(destination, 0, alpha);
}

Pixel Modulate(Pixel texel, Pixel tint) {
  const auto channel = [=](int shift) {
    return ((texel >> shift & 0xff) * ((tint >> shift & 0xff) + 1) >> 8) << shift;
  };
  return channel(24) | channel(16) | channel(8) | channel(0);
}

// Bilinear, with the edge texels repeated outward. (x, y) counts texels from the centre of the first.
Pixel Sample(const Bitmap& texture, float x, float y) {
  const auto fixed = [](float value, int size) {
    return static_cast<unsigned>(std::clamp(value * kWhole + 0.5F, 0.0F, static_cast<float>((size - 1) * kWhole)));
  };
  const unsigned column = fixed(x, texture.width);
  const unsigned row = fixed(y, texture.height);
  const auto alongRow = [weight = column % kWhole](const Pixel* texel) {
    return weight == 0 ? texel[0] : Lerp(texel[0], texel[1], weight);
  };
  const Pixel* texel = &texture.pixels[row / kWhole * texture.width + column / kWhole];
  return row % kWhole == 0 ? alongRow(texel) : Lerp(alongRow(texel), alongRow(texel + texture.width), row % kWhole);
}

// A value that varies linearly over a triangle.
struct Plane {
  Plane(const Triangle& triangle, auto valueOf) : origin(triangle[0].position), base(valueOf(triangle[0])) {
    const Vec2 first = triangle[1].position - origin;
    const Vec2 second = triangle[2].position - origin;
    const float area = first.x * second.y - second.x * first.y;
    const float toFirst = valueOf(triangle[1]) - base;
    const float toSecond = valueOf(triangle[2]) - base;
    slope = Vec2{toFirst * second.y - toSecond * first.y, toSecond * first.x - toFirst * second.x} / area;
  }

  float At(Vec2 point) const { return base + slope.x * (point.x - origin.x) + slope.y * (point.y - origin.y); }

  Vec2 origin;
  float base;
  Vec2 slope;
};

// Colours the pixels of one triangle.
class Shader {
 public:
  Shader(const Triangle& triangle, const Bitmap* texture)
      : _texture(texture),
        _flat(triangle[0].rgba == triangle[1].rgba && triangle[0].rgba == triangle[2].rgba),
        _channels{Channel(triangle, 0), Channel(triangle, 1), Channel(triangle, 2), Channel(triangle, 3)},
        _column(triangle, [=](const FrameVertex& v) { return texture ? v.uv.x * texture->width - 0.5F : 0; }),
        _row(triangle, [=](const FrameVertex& v) { return texture ? v.uv.y * texture->height - 0.5F : 0; }),
        _flatColor(ColorAt(triangle[0].position)) {}

  // `point` is the centre of the span's first pixel.
  void Fill(std::span<Pixel> span, Vec2 point) const {
    if (_flat && _texture == nullptr) {
      for (Pixel& pixel : span) Blend(_flatColor, pixel);
      return;
    }
    constexpr Pixel kWhite = 0xffffffff;
    for (Pixel& pixel : span) {
      Pixel color = _flat ? _flatColor : ColorAt(point);
      if (_texture != nullptr) {
        const Pixel texel = Sample(*_texture, _column.At(point), _row.At(point));
        color = color == kWhite ? texel : Modulate(texel, color);
      }
      Blend(color, pixel);
      point.x += 1;
    }
  }

 private:
  static Plane Channel(const Triangle& triangle, std::size_t index) {
    return {triangle, [index](const FrameVertex& vertex) { return static_cast<float>(vertex.rgba[index]); }};
  }

  Pixel ColorAt(Vec2 point) const {
    // No channel may pass alpha, or blending would carry into its neighbour.
    const float alpha = std::clamp(_channels[3].At(point) + 0.5F, 0.0F, 255.0F);
    const auto channel = [&](std::size_t index) {
      return static_cast<Pixel>(std::clamp(_channels[index].At(point) + 0.5F, 0.0F, alpha));
    };
    return static_cast<Pixel>(alpha) << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
  }

  const Bitmap* _texture;
  bool _flat;
  std::array<Plane, 4> _channels;
  Plane _column;
  Plane _row;
  Pixel _flatColor;
};

// The first pixel whose centre is at or past `edge`, kept within `low` and `high`.
int FirstPixel(float edge, float low, float high) {
  return static_cast<int>(std::ceil(std::clamp(edge, low, high) - 0.5F));
}

// Two triangles compute their shared edge from the same ends in the same order, so no pixel is missed or drawn twice.
float EdgeAt(Vec2 upper, Vec2 lower, float y) {
  return upper.x + (y - upper.y) * (lower.x - upper.x) / (lower.y - upper.y);
}

void DrawTriangle(const Triangle& triangle, const Bitmap* texture, const UI::Rect& area, Bitmap& target) {
  std::array corners{triangle[0].position, triangle[1].position, triangle[2].position};
  std::ranges::sort(corners, {}, &Vec2::y);
  const auto [top, middle, bottom] = corners;
  const int firstRow = FirstPixel(top.y, area.y, area.bottom());
  const int endRow = FirstPixel(bottom.y, area.y, area.bottom());
  const auto [leftmost, rightmost] = std::minmax({top.x, middle.x, bottom.x});
  if (firstRow >= endRow || rightmost <= area.x || leftmost >= area.right()) return;

  const Shader shader(triangle, texture);
  for (int row = firstRow; row < endRow; ++row) {
    const float y = static_cast<float>(row) + 0.5F;
    const float longEdge = EdgeAt(top, bottom, y);
    const float shortEdge = y < middle.y ? EdgeAt(top, middle, y) : EdgeAt(middle, bottom, y);
    const int begin = FirstPixel(std::min(longEdge, shortEdge), area.x, area.right());
    const int end = FirstPixel(std::max(longEdge, shortEdge), area.x, area.right());
    if (begin >= end) continue;
    shader.Fill({&target.At(begin, row), static_cast<std::size_t>(end - begin)}, {static_cast<float>(begin) + 0.5F, y});
  }
}

}  // namespace

void Rasterize(const Frame& frame, const UI::Rect& area, Bitmap& target) {
  const UI::Rect visible =
      area.Intersection({0, 0, static_cast<float>(target.width), static_cast<float>(target.height)});
  if (visible.empty()) return;
  for (int row = static_cast<int>(visible.y); row < static_cast<int>(visible.bottom()); ++row) {
    std::fill_n(&target.At(static_cast<int>(visible.x), row), static_cast<int>(visible.width), frame.background);
  }
  for (const Batch& batch : frame.batches) {
    for (std::size_t i = batch.begin; i < batch.end; ++i) {
      DrawTriangle(frame.triangles[i], batch.texture.get(), visible, target);
    }
  }
}

}  // namespace Poker::Device
