// The menu's ways to a random online table: the stakes list of Texas Hold'em, and quick play for the other modes.
#include <fmt/core.h>

#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "platform/ui/Layout.h"
#include "screens/menu/MainMenuScreenElement.h"
#include "screens/menu/MenuEffects.h"
#include "screens/menu/RandomTable.h"
#include "screens/menu/RoomList.h"
#include "screens/shell/Guards.h"
#include "services/UGSManager.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

using namespace Guards;

constexpr auto kListFoldTime = 500ms;

}  // namespace

void MainMenuScreenElement::BindTables() {
  _tableSelection = &Get("TableSelection");
  // The list and its container play different parts: the list is scaled by the fold and unfold,
  // while the container is displayed or hidden as a whole.
  _tableList = &_tableSelection->Get("ScrollView");
  Get("TexasHoldemOnlineRandom").OnClick([this] { ToggleBetPanel(); });
  Get("OmahaOnlineRandom").OnClick([this] { PlayOmahaOnlineRandom(); });
  Get("SitNGoOnlineRandom").OnClick([this] { PlaySitAndGoOnlineRandom(); });
  Get("AllInOrHoldModeButton").OnClick([this] { PlayAllInOrFoldOnlineRandom(); });
}

void MainMenuScreenElement::CreateTableBetView() {
  // The flag is set before the work, so a repeated call returns here and adds no second set of
  // rows.
  if (std::exchange(_CreatedHoldemBetView, true)) return;

  _tableSelection->Get<UI::Label>("TableSelectionHeader").setText("Texas Hold'em Rooms");
  const RoomList rooms = RoomList::Parse(Facade::ugs()->GetConfigText(GameUtils::TD_ROOM_TYPE));
  for (const RoomType& room : rooms.RoomTypes) {
    UI::Element& row = _tableList->Add(UI::Instantiate(Facade::assetCollection()->tabelSelectionItem));
    auto item = std::make_unique<TableSelectionItem>(row);
    // The number of items so far serves as the row's index: 0 for the first room, 1 for the next.
    item->SetProperties(static_cast<int>(_tableItems.size()), room.Sb, room.Max);
    _tableItems.push_back(std::move(item));
  }
  // The order of the configuration matters, because its first room sets the stakes of quick play.
  // The list must hold at least one room for front() to be valid.
  _defaultRoomSmallBlindAmount = rooms.RoomTypes.front().Sb;
  _defaultRoomBuyInAmount = rooms.RoomTypes.front().Max;

  // Starts flattened and hidden, the state from which the first ToggleBetPanel unfolds.
  _tableList->style().setScale({0, 0});
  _tableSelection->setDisplayed(false);
}

void MainMenuScreenElement::ToggleBetPanel() {
  // Checked before the flag flips, so a refused tap leaves both the panel and its state as they
  // were.
  if (!IsConnected(Probe::Reachability) || !IsConfigured() || !IsLobbyReady()) return;

  _showingBetSelectionpanel = !_showingBetSelectionpanel;
  MenuEffects::Click();
  // Stops a motion still running. Otherwise a quick second tap would leave two tweens writing one
  // scale, and the end of an old fold could hide a list that has just been reopened.
  _tableListTween.Kill();
  if (_showingBetSelectionpanel) {
    // The container appears as the unfold starts, so that the motion can be seen, and for the same
    // reason disappears only once a fold has ended.
    _tableListTween = MenuEffects::Unfold(*_tableList, [this] { _tableSelection->setDisplayed(true); });
  } else {
    _tableListTween = MenuEffects::Fold(*_tableList, kListFoldTime, [this] { _tableSelection->setDisplayed(false); });
  }
}

void MainMenuScreenElement::QuickPlay(RuleMode ruleMode) {
  MenuEffects::Click();
  // The checks stop at the first failure, so the balance is looked at last.
  if (IsConnected(Probe::Full, Notice::ToastInPlaceOfOverlay) && IsLobbyReady() && IsConfigured() &&
      CanAfford(_defaultRoomBuyInAmount)) {
    JoinRandomTable(_defaultRoomSmallBlindAmount, _defaultRoomBuyInAmount, ruleMode);
  }
}

void MainMenuScreenElement::PlaySitAndGoOnlineRandom() {
  MenuEffects::Click();
  // Widened before multiplying, so the product of two ints cannot overflow.
  const std::int64_t smallBlind = std::int64_t{kSitAndGoStakeFactor} * _defaultRoomSmallBlindAmount;
  const std::int64_t buyIn = std::int64_t{kSitAndGoStakeFactor} * _defaultRoomBuyInAmount;
  if (!IsConnected(Probe::Full, Notice::ToastInPlaceOfOverlay) || !IsConfigured() || !CanAfford(buyIn)) return;

  // The amounts are captured by value, so the answer may come after this method has returned. Only
  // a true `play` joins a table; the second flag is not consulted.
  const auto onAnswer = [smallBlind, buyIn](bool play, bool /*cancelled*/) {
    if (play) JoinRandomTable(static_cast<int>(smallBlind), static_cast<int>(buyIn), RuleMode::SitAndGo);
  };
  DialogBox::ShowDialogBox("Alert", fmt::format("{} Coins get deducted when the game starts. ", buyIn), "Play",
                           "Cancel", false, onAnswer);
}

}  // namespace Poker
