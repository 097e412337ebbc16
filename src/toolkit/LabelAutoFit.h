// A one-line label that sizes its font to fill its width, though never beyond its height.
#pragma once

#include <string>

#include "platform/ui/Label.h"

namespace Poker {

class LabelAutoFit : public UI::Label {
 public:
  explicit LabelAutoFit(std::string text = {});

  // Runs by itself whenever the label's geometry changes. Call it after a new text in a box of fixed size.
  void UpdateFontSize();
};

}  // namespace Poker
