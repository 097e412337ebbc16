/*
 * Holds the weighted draw, the countdown's formatting and the optional image change.
 */
#include "minigames/MiniGameParts.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace Poker {

int Probability(std::span<const float> weights, double uniform) {
  // With weights 20, 19 and 61, a `uniform` of 0.25 gives 25: past the first 20, the 5 left falls
  // within 19, so index 1.
  double rest = std::accumulate(weights.begin(), weights.end(), 0.0) * uniform;
  const int last = static_cast<int>(weights.size()) - 1;
  for (int index = 0; index < last; ++index) {
    if (rest < weights[index]) return index;
    rest -= weights[index];
  }
  // Returned untested, so neither a `uniform` of 1 nor rounding runs past the end.
  return last;
}

std::string CountdownText(Seconds timeLeft) {
  const auto whole = std::chrono::floor<std::chrono::seconds>(std::max(timeLeft, Seconds::zero()));
  const std::chrono::hh_mm_ss time(whole % std::chrono::days(1));
  return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

void SetImageIfGiven(UI::Element& element, const std::string& image) {
  if (!image.empty()) element.style().setBackgroundImage(image);
}

}  // namespace Poker
