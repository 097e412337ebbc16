// The music, effects and vibration switches. The menu's form has "Music", "SFX" and "Vibration", each with an "Icon"
// and a "Label", and may have "RateUs". The pause screen's form has only "Music" and "SFX", each with a "Button".
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Label.h"

namespace Poker {

class UISettingsPanel {
 public:
  UISettingsPanel(UI::Element& root, bool isInPauseScreen);

  // Redraws the switches from the preferences.
  void RefreshUI();

 private:
  // What one switch shows. Either part may be absent.
  struct Switch {
    UI::Label* label = nullptr;
    UI::Element* icon = nullptr;

    void Show(std::string_view name, bool on, const std::string& onSprite, const std::string& offSprite) const;
  };

  Switch Bind(UI::Element& block, void (UISettingsPanel::*toggle)());
  void ToggleMusic();
  void ToggleSfx();
  void ToggleVibration();
  void UpdateMusicUI() const;
  void UpdateSfxui() const;
  void UpdateVibrationUI() const;

  bool _isInPauseScreen;
  Switch _music;
  Switch _sfx;
  Switch _vibration;
  Lifetime _lifetime;
};

}  // namespace Poker
