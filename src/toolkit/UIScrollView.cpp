/*
 * Adds a style sheet when constructed and fixed scroll settings when attributes are applied.
 */
#include "toolkit/UIScrollView.h"

#include "toolkit/ResourceUrls.h"

namespace Poker {

UIScrollView::UIScrollView() {
  AddTypeName("UIScrollView");
  AddStyleSheet(ResourceUrls::kScrollViewStyle);
}

void UIScrollView::ApplyAttributes(const UI::Attributes& attributes) {
  constexpr float kDecelerationRate = 0.35F;
  constexpr float kElasticity = 0.05F;
  ScrollView::ApplyAttributes(attributes);
  // Set after the base class has read its attributes, so these values win.
  setElastic(true);
  setDecelerationRate(kDecelerationRate);
  setElasticity(kElasticity);
}

}  // namespace Poker
