/*
 * Builds the in, out and in-out curves of each family from its ease-in function alone. The enum's
 * value divided by three picks the function and the remainder the variant, so the array must keep
 * the families in the enum's order, with Linear after them.
 */
#include "platform/runtime/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Poker {
namespace {

double Sine(double t) { return 1 - std::cos(t * std::numbers::pi / 2); }
double Quad(double t) { return t * t; }
double Cubic(double t) { return t * t * t; }
double Circ(double t) { return 1 - std::sqrt(1 - t * t); }

double Back(double t) {
  constexpr double kTenPercentOvershoot = 1.70158;
  return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

// A dropped ball played backwards: each hop lasts twice as long as the one before, and the last ends at its top.
double Bounce(double t) {
  constexpr double kTotalLength = 2.75;
  const double time = t * kTotalLength;
  double hopStart = 0;
  double hopLength = 0.25;
  while (time > hopStart + hopLength) {
    hopStart += hopLength;
    hopLength *= 2;
  }
  // At t = 0.5 the time is 1.375, in the hop from 0.75 to 1.75: 0.625 * 0.375, about 0.234.
  return (time - hopStart) * (hopStart + hopLength - time);
}

constexpr std::array kEaseInCurves{Sine, Quad, Cubic, Circ, Back, Bounce};

}  // namespace

double Evaluate(Ease ease, double progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (ease == Ease::Linear) return progress;

  const auto index = static_cast<std::size_t>(ease);
  const auto easeIn = kEaseInCurves[index / 3];
  switch (index % 3) {
    case 0:
      return easeIn(progress);
    case 1:
      return 1 - easeIn(1 - progress);
    default:
      // Two half-size copies meet at 0.5, the second one turned around: InOutQuad at 0.75 gives 1
      // - 0.25 / 2 = 0.875.
      return progress < 0.5 ? easeIn(2 * progress) / 2 : 1 - easeIn(2 - 2 * progress) / 2;
  }
}

}  // namespace Poker
