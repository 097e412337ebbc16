// Runs the two frame animators and the countdown timer, and shows a textured quad.
#pragma once

#include "platform/runtime/Component.h"
#include "platform/ui/Element.h"

namespace Poker {
class TimerElapsed;
}

namespace Poker::Examples {

class MotionUsageExample final : public Component {
 public:
  explicit MotionUsageExample(UI::Element& page) : _page(page) {}

 private:
  void OnCreate() override;
  void StartCountdown(TimerElapsed& timer);

  UI::Element& _page;
};

}  // namespace Poker::Examples
