// A button whose role and size each show as one style class. The type only sets the look: a `Disabled` button still
// takes clicks. It makes no sound of its own.
#pragma once

#include <string>

#include "platform/ui/Button.h"

namespace Poker {

enum class UIButtonType { Yes, No, Cancel, Ok, Default, Disabled };
enum class UIButtonSize { Small, Medium, Large, XtraLarge };

// Layout attributes: "type" (Yes) and "size" (Medium). Made in code, it has neither class until they are set.
class UIButton : public UI::Button {
 public:
  explicit UIButton(std::string text = {});

  UIButtonType type() const { return _type; }
  void setType(UIButtonType type);
  UIButtonSize size() const { return _size; }
  void setSize(UIButtonSize size);

  void ApplyAttributes(const UI::Attributes& attributes) override;

 private:
  UIButtonType _type = UIButtonType::Yes;
  UIButtonSize _size = UIButtonSize::Small;
};

}  // namespace Poker
