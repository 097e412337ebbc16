// The lobby: the player's profile and coins, every way into play, and the panels that open in place in its one scroll
// view. Each section below has its source file, named MainMenu<topic>.cpp.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sdk/Store.h"
#include "screens/menu/FreeCoinsOffer.h"
#include "screens/menu/IAPItem.h"
#include "screens/menu/OfflineGameModePanel.h"
#include "screens/menu/PrivateGamePanel.h"
#include "screens/menu/TableSelectionItem.h"
#include "screens/menu/UISettingsPanel.h"
#include "screens/shell/UIScreenElement.h"

namespace Poker {

class SpriteAnimator;
namespace UI {
class ScrollView;
}

class MainMenuScreenElement : public UIScreenElement {
 public:
  using Action = std::function<void()>;

  MainMenuScreenElement();

  // ---- ScreenElement

  void ShowScreen(Action onComplete = {}) override;
  // Shows the player who has just signed in, and takes the loading overlay down.
  void Init();
  void UpdateMainMenuProfileData();
  void UpdateMainMenuCoins(int coins);
  // Counts the balance up or down.
  void OnCoinsUpdated(int oldValue, int newValue);
  void RefreshSettingsPanel();
  void OnJoinRoomFailed();
  // The menu has no friends panel.
  void ToggleShowFriendsPanel(bool /*show*/) {}
  // Pays an advert's reward whose dialog is still open, for when the app may not come back to it.
  void SettleAdvertReward() { _freeCoinsOffer.Settle(); }

  // ---- Panels

  // Glides to `scrollTo`, as far as the content allows.
  void ScrollTo(float scrollTo, Action onStart = {}, Action onComplete = {});
  // The settings and the store are open one at a time. `onComplete` is dropped when the other has to close first.
  void ToggleSettingsPanel(Action onComplete = {});
  void ToggleShowStore(Action onComplete = {});
  // Writes the store's prices into the tiles.
  void InitializeIAPItems(const std::vector<Sdk::StoreProduct>& products);

  // ---- Tables

  // Builds the stakes list from the remote configuration, once.
  void CreateTableBetView();
  void ToggleBetPanel();
  void CloseBetPanel() { _showingBetSelectionpanel = false; }
  void PlayOmahaOnlineRandom() { QuickPlay(RuleMode::Omaha); }
  void PlayAllInOrFoldOnlineRandom() { QuickPlay(RuleMode::FoldOrAllIn); }
  void PlaySitAndGoOnlineRandom();

  // The shell clears these three when the player leaves a table.
  bool showingPrivateGamePanel = false;
  bool showingSelectOfflineGameModePanel = false;
  // While this is set, the offline panel stays as it is through layout passes.
  bool onRecreatePlayOffileCreationFlag = false;

 private:
  void OnChildrenLoaded() override;
  void BindTopBar();
  void BindFooter();
  void LayoutChanged();
  static void OpenProfile();
  void ShareGame();

  void BindPanels();
  void BuildStoreTiles();
  void HidePanels();
  void UnfoldPrivateGameHalves(bool unfolded);
  void TogglePrivateGamePanel();
  void ToggleOfflinePanel();
  void ToggleSpinWheel();
  void CloseSpinWheel();
  void ToggleSlotsMachine();
  void ContinueToToggleSettingsPanel(Action onComplete);
  void ContinueToToggleShowStore(Action onComplete);
  // Displays `panel` and scrolls on by `distance`, or hides it and scrolls back by as much.
  void ShowInPlace(UI::Element& panel, bool open, float distance);

  void BindTables();
  void QuickPlay(RuleMode ruleMode);

  UI::Element* _profilePhoto = nullptr;
  UI::Label* _playerName = nullptr;
  UI::Label* _coinsLabel = nullptr;
  SpriteAnimator* _coinsAnimation = nullptr;
  UI::ScrollView* _mainMenuScrollView = nullptr;
  UI::Element* _settingsPanel = nullptr;  // A layout may leave it out.
  UI::Element* _storeContainer = nullptr;
  UI::Element* _storePanel = nullptr;
  UI::Element* _tableSelection = nullptr;
  UI::Element* _tableList = nullptr;
  UI::Element* _privateGameContainer = nullptr;
  UI::Element* _offlineContainer = nullptr;  // A layout may leave it out.
  UI::Element* _spinWheelPanel = nullptr;
  UI::Element* _slotsPanel = nullptr;

  std::optional<PrivateGamePanel> _privateGamePanel;
  std::optional<OfflineGameModePanel> _offlineGameModePanel;
  std::optional<UISettingsPanel> _uiSettingsPanel;
  std::vector<std::unique_ptr<IAPItem>> _iapItems;
  std::vector<std::unique_ptr<TableSelectionItem>> _tableItems;
  FreeCoinsOffer _freeCoinsOffer;

  Tween _mainMenuScrollTween;
  Tween _coinsTween;
  Tween _settingsTween;
  Tween _storeTween;
  Tween _tableListTween;

  // The stakes of the list's first row, at which quick play joins.
  int _defaultRoomSmallBlindAmount = 0;
  int _defaultRoomBuyInAmount = 0;

  bool _showingBetSelectionpanel = false;
  bool _showingSettingsPanel = false;
  bool _showingStorePanel = false;
  bool _showingSpinWheel = false;
  bool _showingSlotsMachine = false;
  bool _CreatedHoldemBetView = false;
  bool _clickedOnShareButton = false;
};

}  // namespace Poker
