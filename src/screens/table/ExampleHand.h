// A row of cards that illustrates a hand in the rules: <ExampleHand cards="AH AC 9S 6D 3C" counting="2"/>. A card is a
// rank (2-9, T, J, Q, K, A) and a suit (S, D, C, H); those after the first `counting` are dimmed.
#pragma once

#include "platform/ui/Element.h"

namespace Poker {

class ExampleHand : public UI::Element {
 public:
  void ApplyAttributes(const UI::Attributes& attributes) override;
};

}  // namespace Poker
