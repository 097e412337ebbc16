/*
 * Computes the style values between two ends of a transition. TimingFunction turns elapsed time
 * into progress, and Interpolate picks the Blend overload for the type held in the variant; types
 * without one don't blend. Progress may leave 0..1 when a curve overshoots, so the blends clamp
 * where a value would make no sense.
 */
#include "platform/ui/Interpolation.h"

#include <algorithm>
#include <cmath>
#include <concepts>

namespace Poker::UI {
namespace {

float Blend(float from, float to, float t) { return std::lerp(from, to, t); }

Vec2 Blend(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

Color Blend(Color from, Color to, float t) { return Mix(from, to, std::clamp(t, 0.0F, 1.0F)); }

Length Blend(Length from, Length to, float t) {
  // No number lies between an automatic length and another, so the result stays at `from`, even at
  // t = 1.
  if (from.isAuto() || to.isAuto()) return from;
  // Zero is the same length in every unit.
  if (from.unit != to.unit && from.value != 0 && to.value != 0) return from;
  // The unit comes from the side that isn't zero: 0px to 50% gives 25% halfway, and 80px to 0%
  // gives 40px.
  return {Blend(from.value, to.value, t), to.value == 0 ? from.unit : to.unit};
}

Offset Blend(const Offset& from, const Offset& to, float t) { return {Blend(from.x, to.x, t), Blend(from.y, to.y, t)}; }

Gradient Blend(Gradient from, const Gradient& to, float t) {
  if (from.kind != to.kind || from.stopCount != to.stopCount) return from;
  from.angle = Blend(from.angle, to.angle, t);
  from.center = Blend(from.center, to.center, t);
  from.radius = Blend(from.radius, to.radius, t);
  for (std::size_t i = 0; i < from.stopCount; ++i) {
    from.stops[i] = {Blend(from.stops[i].position, to.stops[i].position, std::clamp(t, 0.0F, 1.0F)),
                     Blend(from.stops[i].color, to.stops[i].color, t)};
  }
  return from;
}

// The shorter list is filled up with clear shadows.
Shadows Blend(Shadows from, const Shadows& to, float t) {
  from.resize(std::max(from.size(), to.size()));
  for (std::size_t i = 0; i < from.size(); ++i) {
    const Shadow end = i < to.size() ? to[i] : Shadow{};
    // An overshooting curve could otherwise make the blur negative.
    from[i] = {Blend(from[i].offset, end.offset, t), std::max(0.0F, Blend(from[i].blur, end.blur, t)),
               Blend(from[i].spread, end.spread, t), Blend(from[i].color, end.color, t)};
  }
  return from;
}

// A Blend overload above is what makes a type continuous. The exact return type matters, or an
// integer would pass by converting to float.
template <class T>
concept Continuous = requires(const T& value) {
  { Blend(value, value, 0.0F) } -> std::same_as<T>;
};

// One coordinate of a cubic curve that runs from 0 to 1 with two control values: Bezier(0, 1, 0.5)
// is 0.375 + 0.125 = 0.5.
float Bezier(float first, float second, float t) {
  const float rest = 1 - t;
  return 3 * rest * rest * t * first + 3 * rest * t * t * second + t * t * t;
}

}  // namespace

float TimingFunction::operator()(float time) const {
  if (*this == TimingFunction{}) return time;
  // Bisection: x rises steadily with the curve's parameter, and a float has no more bits than this to find.
  constexpr int kSteps = 24;
  // Finds the parameter at which x reaches `time`, then returns y there. At time 0 `low` never
  // moves, so the result is exactly 0 if the control x values aren't negative.
  float low = 0;
  float high = 1;
  for (int step = 0; step < kSteps; ++step) {
    const float middle = (low + high) / 2;
    (Bezier(first.x, second.x, middle) < time ? low : high) = middle;
  }
  return Bezier(first.y, second.y, low);
}

bool IsContinuous(const StyleValue& value) {
  return std::visit([]<class T>(const T&) { return Continuous<T>; }, value);
}

// Both values must hold the same type, or std::get throws for a continuous one.
StyleValue Interpolate(const StyleValue& from, const StyleValue& to, float progress) {
  const auto interpolate = [&]<class T>(const T& start) -> StyleValue {
    if constexpr (Continuous<T>) {
      return Blend(start, std::get<T>(to), progress);
    } else if constexpr (std::same_as<T, Visibility>) {
      // Visible throughout, so that an element fading out can still be seen until the end.
      return Visibility::Visible;
    } else {
      return start;
    }
  };
  return std::visit(interpolate, from);
}

}  // namespace Poker::UI
