// The panels that open in place in the menu, and the scrolling that brings them into view.
#include <fmt/core.h>

#include <algorithm>

#include "foundation/Facade.h"
#include "platform/ui/ScrollView.h"
#include "screens/menu/MainMenuScreenElement.h"
#include "screens/menu/MenuEffects.h"
#include "screens/shell/Guards.h"
#include "services/IAPController.h"
#include "services/UGSManager.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

using namespace Guards;

constexpr auto kScrollDelay = 20ms;    // Lets a panel that has just opened take its room.
constexpr double kScrollSpeed = 2000;  // Units a second.

// How far the menu moves for each panel: ShowInPlace adds the distance on opening and takes it off
// on closing.
constexpr float kPrivateGameScroll = 500;
constexpr float kOfflineScroll = 750;
constexpr float kSpinWheelScroll = 800;
constexpr float kSlotsScroll = 1000;
constexpr float kPanelMargin = 16;

constexpr auto kFoldTime = 250ms;
constexpr auto kSettingsCloseScrollDelay = 100ms;

// Replaces `tween` with the unfolding or folding of `panel`, which is displayed for as long as it has a height.
void AnimatePanel(Tween& tween, UI::Element& panel, bool open, std::function<void()> onComplete) {
  // A tap in the middle of a movement takes over from it; without the kill, the old fold could
  // later hide a panel that is opening again.
  tween.Kill();
  if (open) {
    tween = MenuEffects::Unfold(
        panel, [&panel] { panel.setDisplayed(true); }, std::move(onComplete));
    return;
  }
  tween = MenuEffects::Fold(panel, kFoldTime, [&panel, onComplete = std::move(onComplete)] {
    // Hidden before the callback runs, so what is chained on it, such as opening the store after
    // the settings, starts with this panel gone.
    panel.setDisplayed(false);
    if (onComplete) onComplete();
  });
}

// The offset nearest to `offset` at which `panel`, a child of `view`, shows whole, or from its top if it is too tall.
float NearestOffsetShowing(const UI::Element& panel, const UI::ScrollView& view, float offset) {
  const UI::Rect box = panel.layout();
  // With a view 800 high and a panel 400 high at 900, an offset of 300 becomes 900 + 400 + 16 -
  // 800 = 516, which just shows the bottom. A panel 1000 high would need 1116, but the outer min
  // holds it at 900 - 16 = 884, so the top stays in view.
  return std::min(std::max(offset, box.y + box.height + kPanelMargin - view.layout().height), box.y - kPanelMargin);
}

}  // namespace

void MainMenuScreenElement::BindPanels() {
  // The settings and offline panels may be absent from the layout; their pointers are then null,
  // and the toggles and HidePanels test for that.
  _settingsPanel = Get("SettingsPanelUXML").Find("SettingsPanel");
  if (_settingsPanel != nullptr) {
    _settingsPanel->Get("CloseButton").OnClick([this] { ToggleSettingsPanel(); });
    _uiSettingsPanel.emplace(*_settingsPanel, false);
  }

  _storeContainer = &Get("StorePanelUXML");
  _storePanel = &_storeContainer->Get("StorePanel");
  _storeContainer->Get("CloseButton").OnClick([this] { ToggleShowStore(); });
  BuildStoreTiles();

  Get("PlayWithFriends").Get("item").OnClick([this] { TogglePrivateGamePanel(); });
  _privateGameContainer = &Get("PrivateGamePanelUXML");
  _privateGamePanel.emplace(*_privateGameContainer);

  Get("PlayOfflineModeButton").OnClick([this] { ToggleOfflinePanel(); });
  _offlineContainer = Find("PlayOfflineSelectModePanelUXML");
  if (_offlineContainer != nullptr) _offlineGameModePanel.emplace(*_offlineContainer);

  Get("SpinAndWinButton").OnClick([this] { ToggleSpinWheel(); });
  Get("FortuneWheelCloseButton").OnClick([this] { CloseSpinWheel(); });
  _spinWheelPanel = &Get("SpinAndWinPanel");

  Get("OpenSlots").OnClick([this] { ToggleSlotsMachine(); });
  _slotsPanel = &Get("SlotMachine");
}

// Each flag is cleared with its panel, so the next tap on the tile opens it.
void MainMenuScreenElement::HidePanels() {
  // The movements stop first, so that none goes on changing a panel after it is hidden.
  for (Tween* tween : {&_settingsTween, &_storeTween, &_tableListTween}) tween->Kill();
  for (UI::Element* panel : {_settingsPanel, _storeContainer, _storePanel, _tableSelection, _privateGameContainer,
                             _spinWheelPanel, _slotsPanel}) {
    if (panel != nullptr) panel->setDisplayed(false);
  }
  _showingSettingsPanel = _showingStorePanel = _showingBetSelectionpanel = false;
  showingPrivateGamePanel = _showingSpinWheel = _showingSlotsMachine = false;
  UnfoldPrivateGameHalves(false);

  // The offline panel closes here only if the flag was false, and the same step sets it to true;
  // as long as it stays true, further calls leave the panel as it is.
  if (_offlineContainer != nullptr && !std::exchange(onRecreatePlayOffileCreationFlag, true)) {
    _offlineContainer->setDisplayed(false);
    showingSelectOfflineGameModePanel = false;
  }
}

// ---- Scrolling

void MainMenuScreenElement::ScrollTo(float scrollTo, Action onStart, Action onComplete) {
  const float from = _mainMenuScrollView->scrollOffset();
  // The limit is read after the delay, when a panel opened just before has added its height; read
  // earlier, it could cut the target short. At 2000 units a second, 500 units take a quarter of a
  // second.
  Schedule(kScrollDelay, [this, from, scrollTo, onStart = std::move(onStart), onComplete = std::move(onComplete)] {
    _mainMenuScrollTween.Kill();
    _mainMenuScrollTween = Animate(
        {.from = from,
         .to = std::clamp(scrollTo, 0.0F, _mainMenuScrollView->maxScrollOffset()),
         .speed = kScrollSpeed,
         .ease = Ease::OutBack,
         .onStart = onStart,
         .onUpdate = [this](double offset) { _mainMenuScrollView->setScrollOffset(static_cast<float>(offset)); },
         .onComplete = onComplete});
  });
}

void MainMenuScreenElement::ShowInPlace(UI::Element& panel, bool open, float distance) {
  // Read before the panel is shown or hidden, as that changes the length of the menu. Closing may
  // ask for less than zero, as in 300 - 500 = -200, which ScrollTo clamps to 0.
  const float offset = _mainMenuScrollView->scrollOffset();
  panel.setDisplayed(open);
  // The distances suit a menu with nothing else open. Beside another panel they may overshoot or fall short.
  ScrollTo(open ? NearestOffsetShowing(panel, *_mainMenuScrollView, offset + distance) : offset - distance);
}

// ---- The panels below their tiles

void MainMenuScreenElement::TogglePrivateGamePanel() {
  MenuEffects::Click();
  // Tested before the flag flips, so a refused tap leaves flag and panel in step.
  if (!IsConnected(Probe::Reachability) || !IsConfigured() || !IsLobbyReady()) return;

  showingPrivateGamePanel = !showingPrivateGamePanel;
  ShowInPlace(*_privateGameContainer, showingPrivateGamePanel, kPrivateGameScroll);
  UnfoldPrivateGameHalves(showingPrivateGamePanel);
  if (showingPrivateGamePanel) _privateGamePanel->Init();
}

void MainMenuScreenElement::UnfoldPrivateGameHalves(bool unfolded) {
  for (const char* half : {"JoinGame", "CreateGame"}) {
    _privateGameContainer->Get(half).style().setScale({1, unfolded ? 1.0F : 0.0F});
  }
}

void MainMenuScreenElement::ToggleOfflinePanel() {
  MenuEffects::Click();
  if (!IsConfigured() || _offlineContainer == nullptr) return;

  const bool opening = showingSelectOfflineGameModePanel = !showingSelectOfflineGameModePanel;
  ShowInPlace(*_offlineContainer, opening, kOfflineScroll);
  _offlineContainer->style().setScale({1, opening ? 1.0F : 0.0F});
  if (opening) _offlineGameModePanel->Init();
}

void MainMenuScreenElement::ToggleSpinWheel() {
  if (!IsConfigured()) return;

  _showingSpinWheel = !_showingSpinWheel;
  MenuEffects::Click();
  ShowInPlace(*_spinWheelPanel, _showingSpinWheel, kSpinWheelScroll);
}

void MainMenuScreenElement::CloseSpinWheel() {
  // Closing a wheel that is not open does nothing, not even the click. An open one sends the menu
  // to its top, where the toggle goes back by kSpinWheelScroll.
  if (!std::exchange(_showingSpinWheel, false)) return;

  MenuEffects::Click();
  ScrollTo(0);
  _spinWheelPanel->setDisplayed(false);
}

void MainMenuScreenElement::ToggleSlotsMachine() {
  if (!IsConnected(Probe::Full, Notice::ToastInPlaceOfOverlay) || !IsConfigured()) return;

  _showingSlotsMachine = !_showingSlotsMachine;
  MenuEffects::Click();
  ShowInPlace(*_slotsPanel, _showingSlotsMachine, kSlotsScroll);
}

// ---- Settings and store

void MainMenuScreenElement::ToggleSettingsPanel(Action onComplete) {
  if (_showingStorePanel) {
    // The open store folds first and the settings open from its completion, so that the two do not
    // unfold over each other. ToggleShowStore does the same the other way round.
    ContinueToToggleShowStore([this] { ContinueToToggleSettingsPanel({}); });
  } else {
    ContinueToToggleSettingsPanel(std::move(onComplete));
  }
}

void MainMenuScreenElement::ToggleShowStore(Action onComplete) {
  if (_showingSettingsPanel) {
    ContinueToToggleSettingsPanel([this] { ContinueToToggleShowStore({}); });
  } else {
    ContinueToToggleShowStore(std::move(onComplete));
  }
}

void MainMenuScreenElement::ContinueToToggleSettingsPanel(Action onComplete) {
  if (_settingsPanel == nullptr) return;

  MenuEffects::Click();
  // Flips at the tap and not at the end of the movement, so a second tap during the unfolding
  // folds the panel again.
  _showingSettingsPanel = !_showingSettingsPanel;
  if (_showingSettingsPanel) {
    RefreshSettingsPanel();
    ScrollTo(0);
  } else {
    // The scroll starts about 120ms into the 250ms fold, as ScrollTo adds its own 20ms.
    Schedule(kSettingsCloseScrollDelay, [this] { ScrollTo(0); });
  }
  AnimatePanel(_settingsTween, *_settingsPanel, _showingSettingsPanel, std::move(onComplete));
}

void MainMenuScreenElement::ContinueToToggleShowStore(Action onComplete) {
  if (!Facade::iapController()->IsInitialized()) {
    DialogBox::ShowToastMessage("Store is not available.");
    return;
  }

  MenuEffects::Click();
  _showingStorePanel = !_showingStorePanel;
  _storeContainer->setDisplayed(_showingStorePanel);
  if (_showingStorePanel) ScrollTo(0);
  AnimatePanel(_storeTween, *_storePanel, _showingStorePanel, std::move(onComplete));
}

void MainMenuScreenElement::BuildStoreTiles() {
  for (const IAPProduct& product : Facade::iapController()->iapProducts()) {
    // Held by pointer, since the tile's tap handler captures its address, which must not change as
    // the vector grows. The size before the push numbers the element: the first product gets
    // IAP_Item_0.
    auto tile = std::make_unique<IAPItem>(Get(fmt::format("IAP_Item_{}", _iapItems.size())));
    tile->SetProperties(product.sku(), product.icon, fmt::format("{} Coins", product.reward), product.description)
        .SetPrice("0.00");
    _iapItems.push_back(std::move(tile));
  }
}

void MainMenuScreenElement::InitializeIAPItems(const std::vector<Sdk::StoreProduct>& products) {
  for (const Sdk::StoreProduct& product : products) {
    // Tiles are matched by sku, so this has to follow BuildStoreTiles. A product with no tile is
    // skipped, and a tile with no product keeps its 0.00.
    const auto tile = std::ranges::find(_iapItems, product.id, &IAPItem::SKU);
    if (tile != _iapItems.end()) (*tile)->SetPrice(product.localizedPrice);
  }
}

}  // namespace Poker
