/*
 * Builds a badge from an amount and a coin, which one style class shows or hides.
 */
#include "minigames/PrizeBadge.h"

#include <fmt/core.h>

#include "minigames/MiniGameParts.h"

namespace Poker {
namespace {

constexpr auto _cls_shown = "prize-badge--shown";

}  // namespace

PrizeBadge::PrizeBadge()
    : Element("prize_badge", "prize-badge"), _amount(AddStyledChild<UI::Label>(*this, "prize-badge-amount")) {
  AddStyleSheet("StyleSheets/PrizeBadge");
  AddStyledChild(*this, "prize-badge-coin");
}

void PrizeBadge::Show(int coins) {
  _amount.setText(fmt::format("+{}", coins));
  AddClass(_cls_shown);
}

// The old amount stays in the label until the next `Show` replaces it.
void PrizeBadge::Hide() { RemoveClass(_cls_shown); }

}  // namespace Poker
