// How the dialog host dresses its dialog, loading overlay and toast. Lengths are in layout units.
#pragma once

#include <string>

#include "toolkit/Dialog.h"

namespace Poker {

struct DialogBoxSettings {
  // The game's own look.
  static DialogBoxSettings Themed();

  float totalWidth = 900;
  float totalHeight = 600;
  float headerHeight = 150;
  float buttonHeight = 120;
  float buttonWidthInPercent = 30;
  Corner cornerRadius{};

  Dialog::Backgrounds<UI::Color> colors{};
  Dialog::Backgrounds<std::string> sprites{};
  Dialog::Backgrounds<UI::Color> spriteTints{UI::Color::White(), UI::Color::White(), UI::Color::White(),
                                             UI::Color::White(), UI::Color::White()};

  Dialog::TextStyle title{.size = 70};
  Dialog::TextStyle message{.size = 65};
  Dialog::TextStyle button{.size = 55};

  FontChoice loadingFont{};
  float loadingFontSize = 50;
  std::string loadingIcon{};

  FontChoice toastFont{};
  float toastFontSize = 45;
};

}  // namespace Poker
