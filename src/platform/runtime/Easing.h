// The curves that shape an animation's progress.
#pragma once

namespace Poker {

// In, out and in-out of each family stand together, in this order.
enum class Ease {
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Linear,
};

// Maps progress in 0..1 through the curve; exactly 0 at the start and 1 at the end.
double Evaluate(Ease ease, double progress);

}  // namespace Poker
