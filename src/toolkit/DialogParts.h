// What the dialog, the loading overlay and the toast have in common.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Label.h"
#include "toolkit/UIButton.h"

namespace Poker {

// One of the game's two fonts, or none to keep the style sheet's.
using FontChoice = std::optional<UI::FontWeight>;

namespace DialogParts {

UI::Label& AddLabel(UI::Element& parent, std::string name, std::string_view classes, std::string text);
UIButton& AddButton(UI::Element& parent, std::string name, std::string_view classes, UIButtonType type,
                    std::string text);
void SetFont(UI::Element& label, FontChoice font, float size);

}  // namespace DialogParts
}  // namespace Poker
