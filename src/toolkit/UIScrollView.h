// A scroll view with the toolkit's look. One from a layout document also has the toolkit's elastic feel.
#pragma once

#include "platform/ui/ScrollView.h"

namespace Poker {

class UIScrollView : public UI::ScrollView {
 public:
  UIScrollView();

  void ApplyAttributes(const UI::Attributes& attributes) override;
};

}  // namespace Poker
