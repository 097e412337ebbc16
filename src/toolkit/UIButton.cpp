/*
 * Keeps a button's type and size in step with its style classes, whether they are set in code or
 * read from a layout.
 */
#include "toolkit/UIButton.h"

#include <array>

#include "toolkit/ExclusiveClass.h"
#include "toolkit/ResourceUrls.h"

namespace Poker {

UIButton::UIButton(std::string text) : Button(std::move(text)) {
  AddTypeName("UIButton");
  AddStyleSheet(ResourceUrls::kUIButtonStyle);
}

void UIButton::setType(UIButtonType type) {
  _type = type;
  // The classes stand in the order of UIButtonType, so a new type needs its class at the same
  // place.
  SetExclusiveClass(*this, std::array{"yes", "no", "cancel", "ok", "default", "disabled"}, type);
}

void UIButton::setSize(UIButtonSize size) {
  _size = size;
  SetExclusiveClass(*this, std::array{"small", "medium", "large", "x-large"}, size);
}

void UIButton::ApplyAttributes(const UI::Attributes& attributes) {
  using enum UIButtonType;
  using enum UIButtonSize;
  Button::ApplyAttributes(attributes);
  // Runs even when the attribute is missing, so the default also gets its class.
  setType(attributes.GetEnum(
      "type", Yes,
      {{"Yes", Yes}, {"No", No}, {"Cancel", Cancel}, {"Ok", Ok}, {"Default", Default}, {"Disabled", Disabled}}));
  setSize(attributes.GetEnum("size", Medium,
                             {{"Small", Small}, {"Medium", Medium}, {"Large", Large}, {"XtraLarge", XtraLarge}}));
}

}  // namespace Poker
