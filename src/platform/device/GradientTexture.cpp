#include "platform/device/GradientTexture.h"

#include <string>

namespace Poker::Device {
namespace {

using UI::Gradient;

constexpr int kResolution = 256;

UI::Color ColorAt(const Gradient& gradient, float position) {
  if (position <= gradient.stops[0].position) return gradient.stops[0].color;
  for (std::size_t i = 1; i < gradient.stopCount; ++i) {
    const UI::GradientStop& from = gradient.stops[i - 1];
    const UI::GradientStop& to = gradient.stops[i];
    if (position < to.position) {
      return Mix(from.color, to.color, (position - from.position) / (to.position - from.position));
    }
  }
  return gradient.stops[gradient.stopCount - 1].color;
}

float TexelCenter(int index) { return (static_cast<float>(index) + 0.5F) / kResolution; }

// One row, from position 0 to position 1.
Bitmap LinearRamp(const Gradient& gradient) {
  Bitmap bitmap(kResolution, 1);
  for (int x = 0; x < kResolution; ++x) bitmap.At(x, 0) = ToPixel(ColorAt(gradient, TexelCenter(x)));
  return bitmap;
}

// The whole box, whatever its proportions.
Bitmap RadialField(const Gradient& gradient) {
  Bitmap bitmap(kResolution, kResolution);
  for (int y = 0; y < kResolution; ++y) {
    for (int x = 0; x < kResolution; ++x) {
      const UI::Vec2 offset = UI::Vec2{TexelCenter(x), TexelCenter(y)} - gradient.center;
      const float position = UI::Vec2{offset.x / gradient.radius.x, offset.y / gradient.radius.y}.Length();
      bitmap.At(x, y) = ToPixel(ColorAt(gradient, position));
    }
  }
  return bitmap;
}

std::string CacheKey(const Gradient& gradient) {
  std::string key = gradient.kind == Gradient::Kind::Linear ? "linear" : "radial";
  const auto append = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
  append(gradient.center);
  append(gradient.radius);
  for (std::size_t i = 0; i < gradient.stopCount; ++i) append(gradient.stops[i]);
  return key;
}

}  // namespace

GradientTexture::GradientTexture(const Gradient& gradient, const UI::Rect& box, BitmapCache& cache) {
  const bool linear = gradient.kind == Gradient::Kind::Linear;
  bitmap = cache.Get(CacheKey(gradient), [&] { return linear ? LinearRamp(gradient) : RadialField(gradient); });
  if (linear) {
    const UI::Vec2 direction{std::sin(UI::Radians(gradient.angle)), -std::cos(UI::Radians(gradient.angle))};
    const UI::Vec2 slope = direction / (std::abs(box.width * direction.x) + std::abs(box.height * direction.y));
    toUv = UI::Transform{slope.x, 0, slope.y, 0, 0.5F, 0.5F} * UI::Transform::Translation(-box.center());
  } else {
    toUv = UI::Transform::Scaling({1 / box.width, 1 / box.height}) * UI::Transform::Translation(-box.position());
  }
}

}  // namespace Poker::Device
