// A label meant to be tapped. Any element can be listened to with `OnClick`; a button adds the default look.
#pragma once

#include <string>
#include <utility>

#include "platform/ui/Label.h"

namespace Poker::UI {

class Button : public Label {
 public:
  explicit Button(std::string text = {}) : Label(std::move(text)) { AddTypeName("Button"); }
};

}  // namespace Poker::UI
