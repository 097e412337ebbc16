#include "platform/device/Rasterizer.h"

#include <algorithm>
#include <cstdint>
#include <optional>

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

// Without a branch, so that a loop of it is vectorised.
Pixel Over(Pixel source, Pixel destination) {
  const unsigned alpha = source >> 24;
  return source + Lerp(destination, 0, alpha + (alpha == 0xff ? 1 : 0));
}

Pixel Modulate(Pixel texel, Pixel tint) {
  const auto channel = [=](int shift) {
    return ((texel >> shift & 0xff) * ((tint >> shift & 0xff) + 1) >> 8) << shift;
  };
  return channel(24) | channel(16) | channel(8) | channel(0);
}

// Rounds halves away from zero, as std::llround does, without calling into the maths library: a row of a few pixels
// walks two textures. A float and a half are exact in a double, so the two agree on every float.
std::int64_t Round(float value) {
  const double wide = value;
  return static_cast<std::int64_t>(wide < 0 ? wide - 0.5 : wide + 0.5);
}

// A texture coordinate along a row of pixels, counted from the centre of the first texel.
class TexelWalk {
 public:
  TexelWalk(float start, float step, int size)
      : _start(Round(start * kOne) + kOne / kWhole / 2), _step(Round(step * kOne)), _size(size) {}

  // In 256ths of a texel. The edge texels repeat outward.
  unsigned At(int pixel) const {
    return static_cast<unsigned>(std::clamp<std::int64_t>((_start + _step * pixel) >> 16, 0, (_size - 1) * kWhole));
  }

 private:
  static constexpr std::int64_t kOne = kWhole << 16;

  std::int64_t _start;
  std::int64_t _step;
  int _size;
};

// The next texel is not read at a weight of nothing: there may be none.
Pixel TowardNext(const Pixel* texel, unsigned weight) {
  return weight == 0 ? texel[0] : Lerp(texel[0], texel[1], weight);
}

// Bilinear. Nothing where the texels to mix are all clear, as in the hole of a ring, without mixing them.
[[gnu::always_inline]] inline Pixel Sample(const Bitmap& texture, unsigned column, unsigned row) {
  const Pixel* upper = &texture.pixels[row / kWhole * texture.width + column / kWhole];
  const Pixel* lower = row % kWhole == 0 ? upper : upper + texture.width;
  const std::size_t next = column % kWhole == 0 ? 0 : 1;
  if ((upper[0] | upper[next] | lower[0] | lower[next]) == 0) return 0;
  const Pixel above = TowardNext(upper, column % kWhole);
  return row % kWhole == 0 ? above : Lerp(above, TowardNext(lower, column % kWhole), row % kWhole);
}

// The pixels of a triangle in one row. Only those from `from` up to `to` are to be drawn, and they get the same colours
// whichever those are.
struct Span {
  Pixel* pixels;
  Vec2 start;  // The centre of the first.
  int length;
  int from;
  int to;
  // Where the span's writes are kept instead, if anywhere, and the index in the target of its first pixel.
  std::vector<Overlay::Write>* writes = nullptr;
  std::uint32_t firstIndex = 0;
};

// A value that varies linearly over a triangle.
struct Plane {
  Plane() = default;
  Plane(const Triangle& triangle, auto valueOf) : origin(triangle[0].position), base(valueOf(triangle[0])) {
    const Vec2 first = triangle[1].position - origin;
    const Vec2 second = triangle[2].position - origin;
    const float area = first.x * second.y - second.x * first.y;
    const float toFirst = valueOf(triangle[1]) - base;
    const float toSecond = valueOf(triangle[2]) - base;
    slope = Vec2{toFirst * second.y - toSecond * first.y, toSecond * first.x - toFirst * second.x} / area;
  }

  float At(Vec2 point) const { return base + slope.x * (point.x - origin.x) + slope.y * (point.y - origin.y); }

  Vec2 origin{};
  float base = 0;
  Vec2 slope{};
};

// Colours the pixels of one triangle.
class Shader {
 public:
  // Only the planes that a triangle's pixels read are set up: most triangles are of one colour, and many untextured.
  Shader(const Triangle& triangle, const Bitmap* texture)
      : _texture(texture), _flat(triangle[0].rgba == triangle[1].rgba && triangle[0].rgba == triangle[2].rgba) {
    if (_flat) {
      _flatColor = ColorOf(triangle[0].rgba);
    } else {
      for (std::size_t i = 0; i < _channels.size(); ++i) _channels[i] = Channel(triangle, i);
    }
    if (texture == nullptr) return;
    _column = {triangle, [=](const FrameVertex& v) { return v.uv.x * static_cast<float>(texture->width) - 0.5F; }};
    _row = {triangle, [=](const FrameVertex& v) { return v.uv.y * static_cast<float>(texture->height) - 0.5F; }};
  }

  // Each case hands `Draw` the cheapest way to its colours. Most of a screen is plain fills and upright gradients.
  void Fill(const Span& span) const {
    const Pixel first = _flat ? _flatColor : ColorAt(span.start);
    const Pixel last = _flat || span.length == 1 ? first : ColorAt(span.start + Vec2{span.length - 1.0F, 0});
    // Most spans are a few pixels of one colour, which need no division.
    const unsigned step = first == last ? 0 : (kWhole << 16) / std::max(1, span.length - 1);
    const auto tint = [=](int i) { return Lerp(first, last, step * i >> 16); };
    if (_texture == nullptr) return first == last ? DrawPlain(span, first) : Draw(span, tint);

    const Bitmap& texture = *_texture;
    const TexelWalk column(_column.At(span.start), _column.slope.x, texture.width);
    const TexelWalk row(_row.At(span.start), _row.slope.x, texture.height);
    const auto texel = [&](int i) { return Sample(texture, column.At(i), row.At(i)); };
    if (first != last) return DrawSampled(span, texel, [&](Pixel color, int i) { return Modulate(color, tint(i)); });

    const int end = span.length - 1;
    const unsigned x = column.At(0);
    const unsigned y = row.At(0);
    const bool isLevel = y == row.At(end);
    if (isLevel && x == column.At(end)) return DrawPlain(span, Modulate(texel(0), first));
    if (isLevel && x % kWhole == 0 && y % kWhole == 0 && column.At(end) == x + end * kWhole) {
      const Pixel* texels = &texture.pixels[y / kWhole * texture.width + x / kWhole];
      return DrawTinted(span, first, [=](int i) { return texels[i]; });
    }
    const auto sampled = [&](auto texelOf) {
      constexpr Pixel kWhite = 0xffffffff;
      if (first == kWhite) return DrawSampled(span, texelOf, [](Pixel color, int) { return color; });
      DrawSampled(span, texelOf, [&](Pixel color, int) { return Modulate(color, first); });
    };
    if (isLevel) return sampled([&](int i) { return Sample(texture, column.At(i), y); });
    sampled(texel);
  }

 private:
  static void Draw(Span span, auto colorOf) {
    if (span.writes != nullptr) {
      for (int i = span.from; i < span.to; ++i) Keep(span, i, colorOf(i));
      return;
    }
    for (int i = span.from; i < span.to; ++i) span.pixels[i] = Over(colorOf(i), span.pixels[i]);
  }

  // Laid over any pixel, an opaque colour gives itself, as filling gives it.
  static void DrawPlain(const Span& span, Pixel color) {
    if (color >> 24 != 0xff || span.writes != nullptr) return Draw(span, [=](int) { return color; });
    std::fill(span.pixels + span.from, span.pixels + span.to, color);
  }

  static void Keep(const Span& span, int i, Pixel color) {
    span.writes->push_back({span.firstIndex + static_cast<std::uint32_t>(i), color});
  }

  static void DrawTinted(const Span& span, Pixel tint, auto texelOf) {
    constexpr Pixel kWhite = 0xffffffff;
    tint == kWhite ? Draw(span, texelOf) : Draw(span, [&](int i) { return Modulate(texelOf(i), tint); });
  }

  // A texel that is clear, tinted or not, leaves its pixel as it is.
  static void DrawSampled(const Span& span, auto texelOf, auto tinted) {
    if (span.writes != nullptr) {
      for (int i = span.from; i < span.to; ++i) {
        if (const Pixel texel = texelOf(i); texel != 0) Keep(span, i, tinted(texel, i));
      }
      return;
    }
    for (int i = span.from; i < span.to; ++i) {
      if (const Pixel texel = texelOf(i); texel != 0) span.pixels[i] = Over(tinted(texel, i), span.pixels[i]);
    }
  }

  static Plane Channel(const Triangle& triangle, std::size_t index) {
    return {triangle, [index](const FrameVertex& vertex) { return static_cast<float>(vertex.rgba[index]); }};
  }

  // As `ColorAt` finds it where the colour does not vary.
  static Pixel ColorOf(const std::array<std::uint8_t, 4>& rgba) {
    const auto channel = [&](std::size_t index) { return static_cast<Pixel>(std::min(rgba[index], rgba[3])); };
    return static_cast<Pixel>(rgba[3]) << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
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
  std::array<Plane, 4> _channels{};
  Plane _column;
  Plane _row;
  Pixel _flatColor = 0;
};

// The first pixel whose centre is at or past `edge`, kept within `low` and `high`. Rounds up as std::ceil does, without
// calling into the maths library.
int FirstPixel(float edge, float low, float high) {
  const float centre = std::clamp(edge, low, high) - 0.5F;
  const auto truncated = static_cast<int>(centre);
  return static_cast<float>(truncated) < centre ? truncated + 1 : truncated;
}

// Two triangles compute their shared edge from the same ends in the same order, so no pixel is missed or drawn twice.
float EdgeAt(Vec2 upper, Vec2 lower, float y) {
  return upper.x + (y - upper.y) * (lower.x - upper.x) / (lower.y - upper.y);
}

// Where a triangle's pixels go: into the pixels of a picture of that size, or, without them, into a list of writes.
struct Target {
  Pixel* pixels;
  int width;
  std::vector<Overlay::Write>* writes;
};

void DrawTriangle(const Triangle& triangle, const Bitmap* texture, const UI::Rect& area, const Target& target) {
  std::array corners{triangle[0].position, triangle[1].position, triangle[2].position};
  // Most triangles of a piece that reaches into the area lie wholly outside it, and are passed over before sorting.
  const auto [leftmost, rightmost] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
  const auto [highest, lowest] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
  if (lowest <= area.y || highest >= area.bottom() || rightmost <= area.x || leftmost >= area.right()) return;
  std::ranges::sort(corners, {}, &Vec2::y);
  const auto [top, middle, bottom] = corners;
  const int firstRow = FirstPixel(top.y, area.y, area.bottom());
  const int endRow = FirstPixel(bottom.y, area.y, area.bottom());
  if (firstRow >= endRow) return;

  // A sliver of an edge's soft band often covers no pixel centre at all, and needs no shading.
  std::optional<Shader> shader;
  for (int row = firstRow; row < endRow; ++row) {
    const float y = static_cast<float>(row) + 0.5F;
    const float longEdge = EdgeAt(top, bottom, y);
    const float shortEdge = y < middle.y ? EdgeAt(top, middle, y) : EdgeAt(middle, bottom, y);
    const int begin = FirstPixel(std::min(longEdge, shortEdge), 0, static_cast<float>(target.width));
    const int end = FirstPixel(std::max(longEdge, shortEdge), 0, static_cast<float>(target.width));
    const int from = std::max(begin, static_cast<int>(area.x)) - begin;
    const int to = std::min(end, static_cast<int>(area.right())) - begin;
    if (from >= to) continue;
    if (!shader) shader.emplace(triangle, texture);
    const auto first = static_cast<std::uint32_t>(row * target.width + begin);
    shader->Fill({target.pixels == nullptr ? nullptr : target.pixels + first,
                  {static_cast<float>(begin) + 0.5F, y},
                  end - begin,
                  from,
                  to,
                  target.writes,
                  first});
  }
}

// Draws the pieces from `firstPiece` up to `endPiece` that reach `visible`, which lies within the target.
void DrawPieces(const Frame& frame, const UI::Rect& visible, const Target& target, std::size_t firstPiece,
                std::size_t endPiece) {
  for (std::size_t index = firstPiece; index < std::min(endPiece, frame.pieces.size()); ++index) {
    const Piece& piece = frame.pieces[index];
    if (piece.bounds.Intersection(visible).empty()) continue;
    for (std::size_t b = piece.firstBatch; b < piece.endBatch; ++b) {
      const Batch& batch = frame.batches[b];
      for (std::size_t i = batch.begin; i < batch.end; ++i) {
        DrawTriangle(frame.triangles[i], batch.texture.get(), visible, target);
      }
    }
  }
}

UI::Rect Within(const UI::Rect& area, int width, int height) {
  return area.Intersection({0, 0, static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace

void Rasterize(const Frame& frame, const UI::Rect& area, Bitmap& target, std::size_t firstPiece, std::size_t endPiece) {
  const UI::Rect visible = Within(area, target.width, target.height);
  if (visible.empty()) return;
  for (int row = static_cast<int>(visible.y); firstPiece == 0 && row < static_cast<int>(visible.bottom()); ++row) {
    std::fill_n(&target.At(static_cast<int>(visible.x), row), static_cast<int>(visible.width), frame.background);
  }
  DrawPieces(frame, visible, {target.pixels.data(), target.width, nullptr}, firstPiece, endPiece);
}

// The writes are kept row by row, each row's in the order that they came, which keeps the order of each pixel's.
Overlay::Overlay(const Frame& frame, const UI::Rect& area, PixelSize size, std::size_t firstPiece, std::size_t endPiece)
    : _area(Within(area, size.width, size.height)), _width(size.width) {
  if (_area.empty()) return;
  std::vector<Write> made;
  DrawPieces(frame, _area, {nullptr, size.width, &made}, firstPiece, endPiece);
  const auto top = static_cast<std::uint32_t>(_area.y);
  const auto rowOf = [&](const Write& write) { return write.index / static_cast<std::uint32_t>(_width) - top; };
  _rows.assign(static_cast<std::size_t>(_area.height) + 1, 0);
  for (const Write& write : made) ++_rows[rowOf(write) + 1];
  for (std::size_t row = 1; row < _rows.size(); ++row) _rows[row] += _rows[row - 1];
  _writes.resize(made.size());
  std::vector<std::size_t> next(_rows.begin(), _rows.end() - 1);
  for (const Write& write : made) _writes[next[rowOf(write)]++] = write;
}

void Overlay::LayOver(const UI::Rect& area, Bitmap& target) const {
  const UI::Rect visible = area.Intersection(_area);
  if (visible.empty() || target.width != _width) return;
  const auto top = static_cast<int>(_area.y);
  const auto left = static_cast<std::uint32_t>(visible.x);
  const auto right = static_cast<std::uint32_t>(visible.right());
  for (int row = static_cast<int>(visible.y); row < static_cast<int>(visible.bottom()); ++row) {
    const auto rowStart = static_cast<std::uint32_t>(row * _width);
    const auto index = static_cast<std::size_t>(row - top);
    for (std::size_t i = _rows[index]; i < _rows[index + 1]; ++i) {
      const Write& write = _writes[i];
      const std::uint32_t column = write.index - rowStart;
      if (column >= left && column < right) target.pixels[write.index] = Over(write.color, target.pixels[write.index]);
    }
  }
}

}  // namespace Poker::Device
