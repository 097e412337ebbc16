// Hands the events of one seat to the widget that shows it.
#include <utility>

#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "screens/shell/PokerUIElementsController.h"
#include "screens/table/GamePlayScreenUIElement.h"
#include "screens/table/PauseScreenUIElement.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

// The wait before a dealt card shows at its seat. It runs through Later, so clearing the table
// drops the cards still waiting.
constexpr Seconds kDealDelay = 500ms;

}  // namespace

// As in the handlers below, the lookup gives null for the spectator's number and for a place that
// no widget holds, so the pointer is tested before use.
void GamePlayScreenUIElement::OnAssignedSeat(const SeatAssignment& seat) {
  if (auto* widget = GetUIPlayerProfile(seat.playerId)) widget->OnAssignedSeat(seat);
}

void GamePlayScreenUIElement::OnSitAtTheTable(int playerID, const std::string& playerName, int avatarIndex) {
  if (auto* seat = GetUIPlayerProfile(playerID)) seat->OnSitAtTheTable(playerID, playerName, avatarIndex);
}

void GamePlayScreenUIElement::OnLeftTableCompletely(int playerID) {
  if (auto* seat = GetUIPlayerProfile(playerID)) seat->OnLeftTableCompletely(playerID);
}

void GamePlayScreenUIElement::AssignLocalPlayer(int playerID) {
  if (auto* seat = GetUIPlayerProfile(playerID)) seat->SetIsLocalPlayer();
}

void GamePlayScreenUIElement::OnUpdatePlayerCoins(int playerID, int amount) {
  if (auto* seat = GetUIPlayerProfile(playerID)) seat->UpdateProfile(amount);
}

// The badge is cleared at every place and then set at one, so nobody has to remember the last
// dealer. If the new dealer has no widget, the badge stays off everywhere.
void GamePlayScreenUIElement::OnAssignedDealer(int playerID) {
  for (const auto& seat : _uiPlayerProfiles) seat->ToggleDealerIcon(false);
  if (auto* seat = GetUIPlayerProfile(playerID)) seat->ToggleDealerIcon(true);
  if (GameUtils::IsSitAndGo()) ToggleSitAndGoRewardPanel(false);
  // Somebody has joined, so the question whether to wait for more players is moot.
  if (std::exchange(_showingStayQuitDialog, false)) DialogBox::ForceHideDialogBoxWithoutCallback();
}

void GamePlayScreenUIElement::OnAssignedSmallBlind(const PlacedBet& bet) {
  for (const auto& seat : _uiPlayerProfiles) seat->ToggleSBIcon(false);
  if (auto* seat = GetUIPlayerProfile(bet.playerId)) seat->OnAssignedSmallBlind(bet);
}

void GamePlayScreenUIElement::OnAssignedBigBlind(const PlacedBet& bet) {
  for (const auto& seat : _uiPlayerProfiles) seat->ToggleBBIcon(false);
  if (auto* seat = GetUIPlayerProfile(bet.playerId)) seat->OnAssignedBigBlind(bet);
}

void GamePlayScreenUIElement::OnAddToHand(int playerID, int cardID, int handType) {
  // The step copies the ids and looks the widget up when it runs, so it finds the one that holds
  // the place after the delay.
  Later(kDealDelay, [=, this] {
    // The card is added first, so the best hand is updated with the new card already in place.
    if (auto* seat = GetUIPlayerProfile(playerID)) seat->OnAddToHand(cardID).UpdateBestHand(handType);
  });
}

void GamePlayScreenUIElement::OnCall(const PlacedBet& bet) {
  if (auto* seat = GetUIPlayerProfile(bet.playerId)) seat->OnCall(bet);
}

void GamePlayScreenUIElement::OnChecked(int playerID) {
  if (auto* seat = GetUIPlayerProfile(playerID)) seat->OnChecked();
}

void GamePlayScreenUIElement::OnFold(int playerID) {
  if (auto* seat = GetUIPlayerProfile(playerID)) seat->OnFold();
  // Runs whichever seat folded, even one without a widget.
  ToggleLocalPlayerControls(false);
}

void GamePlayScreenUIElement::OnRaised(const PlacedBet& bet) {
  if (auto* seat = GetUIPlayerProfile(bet.playerId)) seat->OnRaised(bet);
}

void GamePlayScreenUIElement::OnAllIn(const PlacedBet& bet) {
  if (auto* seat = GetUIPlayerProfile(bet.playerId)) seat->OnAllIn(bet);
}

void GamePlayScreenUIElement::OnTimeTicked(int playerID, std::uint8_t timer) {
  if (auto* seat = GetUIPlayerProfile(playerID)) seat->OnTimeTicked(timer);
}

void GamePlayScreenUIElement::OnTurnEnded(int playerID, bool /*onTimeout*/) {
  if (auto* seat = GetUIPlayerProfile(playerID)) seat->OnTurnEnded();
}

void GamePlayScreenUIElement::HideTurnIndicators() {
  for (const auto& seat : _uiPlayerProfiles) seat->ToggleTurnIndicator(false);
}

// The add-funds button appears only when the caller allows it, the seat is the local player's and
// the wallet covers a whole buy-in. With a buy-in of 1000, 1000 coins are enough and 999 are not.
// Otherwise the button is left as it was, not hidden.
void GamePlayScreenUIElement::OnOutOfFunds(int playerID, bool canAddFunds) {
  auto* seat = GetUIPlayerProfile(playerID);
  if (seat == nullptr) return;
  seat->OnOutOfFunds();
  if (canAddFunds && seat->IsLocalPlayer() && PlayerPreference::coins() >= GameUtils::tableRule.buyIn) {
    Facade::pokerUIElementsController()->pauseScreenUIElement().ToggleAddFundsButton(true);
  }
}

void GamePlayScreenUIElement::OnAddFunds(int playerID, int /*amount*/, int oldHandAmount, int newHandAmount,
                                         bool isActive) {
  auto* seat = GetUIPlayerProfile(playerID);
  if (seat == nullptr) return;
  seat->OnAddFunds(oldHandAmount, newHandAmount, isActive);
  // Only the local player's own top-up withdraws the button; another player's leaves it alone.
  if (seat->IsLocalPlayer()) Facade::pokerUIElementsController()->pauseScreenUIElement().ToggleAddFundsButton(false);
}

}  // namespace Poker
