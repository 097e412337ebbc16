#include "examples/ProgressUsageExamples.h"

#include <cmath>

namespace Poker::Examples {
namespace {

// Between 0 and 2.
float Wave() { return static_cast<float>(std::sin(Seconds(Clock::Now()).count()) + 1); }

}  // namespace

ProgressBarUsageExample::ProgressBarUsageExample(UI::Element& page)
    : _progress1(page.Get<ProgressBar>("1")),
      _progress2(page.Get<ProgressBar>("2")),
      _progress3(page.Get<ProgressBar>("3")) {}

void ProgressBarUsageExample::Update() {
  _progress1.setProgress(Wave() / 2);
  _progress2.setProgress(Wave() / 3);
  _progress3.setProgress(Wave() / 4);
}

void RadialProgressBarUsageExample::Update() {
  constexpr float kLowest = 10;
  constexpr float kHighest = 70;
  _radialProgress.setProgress(std::lerp(kLowest, kHighest, Wave() / 2));
}

RadialFillElementUsageExample::RadialFillElementUsageExample(UI::Element& page)
    : _progress1(page.Get<RadialFillElement>("1")),
      _progress2(page.Get<RadialFillElement>("2")),
      _progress3(page.Get<RadialFillElement>("3")),
      _progress4(page.Get<RadialFillElement>("4")) {}

void RadialFillElementUsageExample::Update() {
  _progress1.setValue(Wave() / 2);
  _progress2.setValue(Wave() / 3);
  _progress3.setValue(Wave() / 4);
  _progress4.setValue(Wave() / 5);
}

}  // namespace Poker::Examples
