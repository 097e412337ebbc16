/*
 * Shows one stake level and, on a tap, passes through the guards before it has the shell reset the
 * players and the search begin. A tap uses the stakes that SetProperties stored last.
 */
#include "screens/menu/TableSelectionItem.h"

#include <fmt/core.h>

#include "foundation/Facade.h"
#include "screens/menu/MenuEffects.h"
#include "screens/menu/RandomTable.h"
#include "screens/shell/Guards.h"
#include "screens/shell/PokerUIElementsController.h"

namespace Poker {

using namespace Guards;

TableSelectionItem::TableSelectionItem(UI::Element& root)
    : _blindsLabel(root.Get<UI::Label>("BlindsLabel")), _buyInLabel(root.Get<UI::Label>("BuyInLabel")) {
  root.OnClick(_lifetime.Guard([this](auto&) { OnClick(); }));
}

void TableSelectionItem::SetProperties(int index, int blinds, int buyIn) {
  _index = index;
  _blinds = blinds;
  _buyIn = buyIn;
  // A small blind of 25 shows as "25/50". The doubling is done in 64 bits, so it cannot overflow
  // an int.
  _blindsLabel.setText(fmt::format("{}/{}", blinds, 2 * std::int64_t{blinds}));
  _buyInLabel.setText(std::to_string(buyIn));
}

void TableSelectionItem::OnClick() const {
  MenuEffects::Click();
  if (!IsConnected(Probe::Full, Notice::AlertInPlaceOfOverlay) || !CanAfford(_buyIn)) return;

  PokerUIElementsController& shell = *Facade::pokerUIElementsController();
  shell.CloseBetPanel();
  shell.OnResetPlayers();
  JoinRandomTable(_blinds, _buyIn, RuleMode::TexasHoldEm);
}

}  // namespace Poker
