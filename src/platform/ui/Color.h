// An sRGB colour with straight (not premultiplied) alpha; every channel runs from 0 to 1.
#pragma once

#include <cstdint>

namespace Poker::UI {

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  // From 0xRRGGBB.
  static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  static constexpr Color Clear() { return {}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Tints one colour by the other.
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  bool operator==(const Color&) const = default;
};

// Blends from `from` (t = 0) to `to` (t = 1). Each end counts by its alpha, so a fade to clear does not pass through
// grey.
constexpr Color Mix(Color from, Color to, float t) {
  const float alpha = from.a + (to.a - from.a) * t;
  const float share = alpha > 0 ? to.a * t / alpha : t;
  return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share, alpha};
}

}  // namespace Poker::UI
