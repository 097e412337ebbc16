/*
 * Binds the switches to their toggles and keeps text and picture in step with the preferences. A
 * toggle changes its setting first and then redraws its own switch by reading the preference
 * again, so the display never rests on a remembered state. The two layouts differ only in what is
 * bound; drawing is the same for both, because Switch::Show skips the parts that are null.
 */
#include "screens/menu/UISettingsPanel.h"

#include <fmt/core.h>

#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "foundation/SoundManager.h"
#include "screens/menu/MenuEffects.h"
#include "screens/shell/PokerUIElementsController.h"
#include "services/DeviceServices.h"

namespace Poker {
namespace {

constexpr auto kFirstRefreshDelay = 500ms;

}  // namespace

UISettingsPanel::UISettingsPanel(UI::Element& root, bool isInPauseScreen) : _isInPauseScreen(isInPauseScreen) {
  _music = Bind(root.Get("Music"), &UISettingsPanel::ToggleMusic);
  _sfx = Bind(root.Get("SFX"), &UISettingsPanel::ToggleSfx);
  // In the pause screen _vibration keeps its null pointers, so the refresh of all three switches
  // draws nothing for it.
  if (!isInPauseScreen) {
    _vibration = Bind(root.Get("Vibration"), &UISettingsPanel::ToggleVibration);
    if (UI::Element* rateUs = root.Find("RateUs")) {
      rateUs->OnClick([] { Facade::pokerUIElementsController()->RateNow(); });
    }
  }
  // Until this runs, the switches look as the layout has them, unless a tap or a call of RefreshUI
  // comes sooner.
  root.Schedule(kFirstRefreshDelay, _lifetime.Guard([this] { RefreshUI(); }));
}

// The pause screen's label is both what is tapped and what shows the text. In the menu the whole
// block takes the tap, and an "Icon" that is not found stays null. The member pointer lets one
// handler serve every switch.
UISettingsPanel::Switch UISettingsPanel::Bind(UI::Element& block, void (UISettingsPanel::*toggle)()) {
  const auto onClick = _lifetime.Guard([this, toggle](auto&) { (this->*toggle)(); });
  if (_isInPauseScreen) {
    auto& button = block.Get<UI::Label>("Button");
    button.OnClick(onClick);
    return {.label = &button};
  }
  block.OnClick(onClick);
  return {.label = &block.Get<UI::Label>("Label"), .icon = block.Find("Icon")};
}

void UISettingsPanel::RefreshUI() {
  UpdateMusicUI();
  UpdateSfxui();
  UpdateVibrationUI();
}

void UISettingsPanel::ToggleMusic() {
  MenuEffects::Click();
  Facade::soundManager()->ToggleMusic();
  UpdateMusicUI();
}

void UISettingsPanel::ToggleSfx() {
  // In this order, switching on clicks and switching off is silent.
  Facade::soundManager()->ToggleFX();
  MenuEffects::Click();
  UpdateSfxui();
}

void UISettingsPanel::ToggleVibration() {
  MenuEffects::Click();
  // The new value goes both to the preference, which the redraw reads, and to the haptics service.
  // With only one of them set, the switch and the service would be told different things.
  const bool enabled = !PlayerPreference::isVibrationEnabled();
  PlayerPreference::setIsVibrationEnabled(enabled);
  DeviceServices::SetHapticsEnabled(enabled);
  UpdateVibrationUI();
}

void UISettingsPanel::UpdateMusicUI() const {
  const AssetsCollection& assets = *Facade::assetCollection();
  _music.Show("Music", PlayerPreference::isMusicEnabled(), assets.musicOnSprite, assets.musicOffSprite);
}

void UISettingsPanel::UpdateSfxui() const {
  const AssetsCollection& assets = *Facade::assetCollection();
  _sfx.Show("SFX", PlayerPreference::isSfxEnabled(), assets.soundOnSprite, assets.soundOffSprite);
}

void UISettingsPanel::UpdateVibrationUI() const {
  const AssetsCollection& assets = *Facade::assetCollection();
  _vibration.Show("Vibration", PlayerPreference::isVibrationEnabled(), assets.vibrationOnSprite,
                  assets.vibrationOffSprite);
}

void UISettingsPanel::Switch::Show(std::string_view name, bool on, const std::string& onSprite,
                                   const std::string& offSprite) const {
  // The name "SFX" with `on` true gives "SFX On".
  if (label != nullptr) label->setText(fmt::format("{} {}", name, on ? "On" : "Off"));
  if (icon != nullptr) icon->style().setBackgroundImage(on ? onSprite : offSprite);
}

}  // namespace Poker
