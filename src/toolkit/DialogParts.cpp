/*
 * Creates the labels and buttons that the dialog pieces share, with text, classes and name set
 * before the caller gets a reference to the new child.
 */
#include "toolkit/DialogParts.h"

namespace Poker::DialogParts {

UI::Label& AddLabel(UI::Element& parent, std::string name, std::string_view classes, std::string text) {
  auto& label = parent.Emplace<UI::Label>(std::move(text));
  label.AddClass(classes).setName(std::move(name));
  return label;
}

UIButton& AddButton(UI::Element& parent, std::string name, std::string_view classes, UIButtonType type,
                    std::string text) {
  auto& button = parent.Emplace<UIButton>(std::move(text));
  button.AddClass(classes).setName(std::move(name));
  button.setType(type);
  return button;
}

// Without a `font` the weight is not touched, so one set by an earlier call stays; the size is
// written either way.
void SetFont(UI::Element& label, FontChoice font, float size) {
  if (font) label.style().setFontWeight(*font);
  label.style().setFontSize(size);
}

}  // namespace Poker::DialogParts
