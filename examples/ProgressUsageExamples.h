// Each of these sways the progress elements of one kind on a page.
#pragma once

#include "platform/runtime/Component.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/RadialFillElement.h"
#include "toolkit/RadialProgressBar.h"

namespace Poker::Examples {

class ProgressBarUsageExample final : public Component {
 public:
  explicit ProgressBarUsageExample(UI::Element& page);

 private:
  void Update() override;

  ProgressBar& _progress1;
  ProgressBar& _progress2;
  ProgressBar& _progress3;
};

class RadialProgressBarUsageExample final : public Component {
 public:
  explicit RadialProgressBarUsageExample(UI::Element& page) : _radialProgress(page.Get<RadialProgressBar>()) {}

 private:
  void Update() override;

  RadialProgressBar& _radialProgress;
};

class RadialFillElementUsageExample final : public Component {
 public:
  explicit RadialFillElementUsageExample(UI::Element& page);

 private:
  void Update() override;

  RadialFillElement& _progress1;
  RadialFillElement& _progress2;
  RadialFillElement& _progress3;
  RadialFillElement& _progress4;
};

}  // namespace Poker::Examples
