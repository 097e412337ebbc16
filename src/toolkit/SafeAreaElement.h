// Elements that keep their content clear of notches and system bars by turning those into margins.
#pragma once

#include <string>

#include "platform/ui/Element.h"

namespace Poker {

// Fills its parent, so its own background reaches the screen's edges; its children stay inside the safe area.
class SafeAreaElement : public UI::Element {
 public:
  // In layout units.
  struct Offset {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    std::string ToString() const;
  };

  SafeAreaElement();

  Element& contentContainer() override { return _contentContainer; }

  // How far the unsafe parts of the screen reach in; 0 on an excluded side.
  Offset GetSafeAreaOffset() const;
  Offset GetMarginOffset() const;

  void ApplyAttributes(const UI::Attributes& attributes) override;

  bool CollapseMargins = true;  // "collapse-margins": the element's own margins count against the insets.
  bool ExcludeLeft = false;     // "exclude-left", and so on: no inset on that side.
  bool ExcludeRight = false;
  bool ExcludeTop = false;
  bool ExcludeBottom = false;
  bool ExcludeTvos = false;  // Accepted, without effect.

 private:
  void ApplyInsets();

  Element& _contentContainer;
};

// Takes the insets as its own margins.
class SafeAreaSimpleElement : public UI::Element {
 public:
  SafeAreaSimpleElement();
};

}  // namespace Poker
