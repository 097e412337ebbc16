/*
 * Fills in the themed values for the dialog host.
 */
#include "toolkit/DialogBoxSettings.h"

namespace Poker {

DialogBoxSettings DialogBoxSettings::Themed() {
  using UI::Color;
  constexpr Color kText = Color::Rgb(0xf4f6fb);
  // Fields not named keep their defaults, such as a button width of 30 percent and empty sprites,
  // which leave the plain colours visible. The body gets 448 - 104 = 344.
  return {.totalWidth = 640,
          .totalHeight = 448,
          .headerHeight = 104,
          .buttonHeight = 120,
          .cornerRadius = {24, 24, 24, 24},
          .colors = {.yesBtn = Color::Rgb(0x2f9e63), .noBtn = Color::Rgb(0xd6504a), .cancelBtn = Color::Rgb(0x3a476b)},
          .title = {.color = Color::Rgb(0xf0c05a), .size = 36},
          .message = {.color = kText, .size = 28},
          .button = {.color = kText, .size = 28},
          .loadingFontSize = 32,
          .toastFontSize = 26};
}

}  // namespace Poker
