// Redraws the whole table from a snapshot of the hand in play.
#include <algorithm>

#include "flow/GameManager.h"
#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "screens/shell/PokerUIElementsController.h"
#include "screens/table/GamePlayScreenUIElement.h"
#include "screens/table/PauseScreenUIElement.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

using Core::GameplayState;

// Passed to ShowBetPanel for bets that were already on the table when the snapshot was taken.
constexpr Seconds kRedrawnBetTime = 100ms;

// True in the two phases in which RedrawHand also refreshes the best hand.
bool HandIsLive(GameplayState phase) {
  return phase == GameplayState::Distribution || phase == GameplayState::OngoingGame;
}

}  // namespace

// The order matters: the table is emptied, then the board and pots are drawn, then the players and
// their hands, and last the badges and the turn. If the local player cannot afford another hand,
// the redraw stops halfway.
void GamePlayScreenUIElement::OnFetchedGameData(const Core::GameData& data) {
  const GameManager& manager = *GameManager::instance;
  const GameplayState phase = data.gameplayState;
  if (!manager.isViewMode()) DialogBox::ShowLoadingScreen("Please wait...");

  // This has to precede the rest, because it blanks the table name, the room code, the board and
  // the seats that are filled in below. It also cancels cards still waiting in OnAddToHand, which
  // would otherwise join those drawn from the snapshot.
  CleanTable();
  OnRuleModeChanged(GameUtils::tableRule.selectedRuleMode);
  if (manager.HasSessionStarted()) _chatButton->setVisible(true);
  if (phase == GameplayState::PreGame) ShowToggleRoomCodeInScreen(true, GameUtils::roomCode);
  OnFinishedRound(0, data.potAmount, data.potsHolder.pots, false);
  if (phase != GameplayState::CountingDown) {
    for (const int cardId : data.cCards) OnOpenCommunityCard(cardId);
  }
  // The open pot shows only during betting and only when it holds something; in other phases its
  // element is hidden.
  const bool showPot = phase == GameplayState::OngoingGame && data.potAmount != 0;
  _tableCurrentPotElement->setDisplayed(showPot);
  if (showPot) _currentPot->Set(data.potAmount);

  // Two passes, so that everybody in the snapshot is seated even if the second one ends early.
  for (const GameUtils::PlayerState& state : data.playerStates) RedrawPlayer(state, phase);
  for (const GameUtils::PlayerState& state : data.playerStates) {
    // On failure CheckLocalFunds has already disconnected and closed the loading screen, so
    // nothing is left to finish here.
    if (manager.IsLocalPlayer(state.seatId) && !CheckLocalFunds(state.handAmount)) return;
    RedrawHand(state, phase);
  }

  if (phase != GameplayState::PostGame && phase != GameplayState::SuspendedTable) RedrawMarkers(data);
  if (phase == GameplayState::OngoingGame) RedrawTurn(data);
  DialogBox::HideLoadingScreenWithoutCallback();
}

void GamePlayScreenUIElement::RedrawPlayer(const GameUtils::PlayerState& state, GameplayState phase) {
  UIPlayerProfile* seat = SeatPlayer({.seatId = state.seatId,
                                      .amount = state.handAmount,
                                      .pName = state.playerName,
                                      .ugsID = state.ugsId,
                                      .guestAvatarId = state.avatarIndex,
                                      .isActive = state.isActive});
  if (seat != nullptr && phase == GameplayState::OngoingGame) seat->UpdateLastAction(state.lastAction);
}

// With a small blind of 50 the limit is 100. A stack of 80 counts as out of funds: with 60 coins
// in the wallet the player is sent away, with 500 they stay and get the add-funds button. In
// fold-or-all-in and Sit-and-Go games a short stack never counts, so the button is hidden.
bool GamePlayScreenUIElement::CheckLocalFunds(int stack) {
  const int bigBlind = 2 * GameUtils::tableRule.smallBlind;
  const bool isOutOfFunds = stack < bigBlind && !GameUtils::IsFoldOrAllIn() && !GameUtils::IsSitAndGo();
  if (isOutOfFunds && PlayerPreference::coins() < bigBlind) {
    GameManager::instance->OnManualDisconnect();
    DialogBox::HideLoadingScreenWithoutCallback();
    ShowPartingAlert("You don't have enough Coins.");
    return false;
  }
  Facade::pokerUIElementsController()->pauseScreenUIElement().ToggleAddFundsButton(isOutOfFunds);
  return true;
}

void GamePlayScreenUIElement::RedrawHand(const GameUtils::PlayerState& state, GameplayState phase) const {
  UIPlayerProfile* seat = GetUIPlayerProfile(state.seatId);
  if (seat == nullptr) return;
  const GameManager& manager = *GameManager::instance;
  const bool isLocal = manager.IsLocalPlayer(state.seatId);
  // Before the session has started everybody is drawn as active, whatever the record says.
  seat->UpdateProfile(isLocal, state.playerName, state.avatarIndex, state.handAmount, state.ugsId,
                      state.isActive || !manager.HasSessionStarted());
  // After the hand only the profile is refreshed; bets, folds and cards are left out.
  if (phase == GameplayState::PostGame) return;

  if (state.betAmount != 0) seat->ShowBetPanel(0, state.betAmount, kRedrawnBetTime);
  if (state.folded) seat->OnFold();
  if (state.allIn) seat->ShowActionLabel("All-In");
  for (const int cardId : state.cardsInHand) seat->OnAddToHand(cardId);
  // Follows the loop above, so the cards are in the hand before it is rated.
  if (HandIsLive(phase)) seat->UpdateBestHand(state.handRank, isLocal);
}

void GamePlayScreenUIElement::RedrawMarkers(const Core::GameData& data) const {
  // Without a dealer the blinds are not marked either.
  if (data.dealerId == Core::kNoSeat) return;
  const GameManager& manager = *GameManager::instance;
  // Takes the toggle as a member pointer, so that all three badges pass the same checks.
  const auto mark = [&](int seatId, void (UIPlayerProfile::*toggle)(bool)) {
    // The snapshot leaves out a seat that was left during the hand, and an empty seat wears no badge. A late joiner
    // sits where somebody else may have begun the hand.
    const bool isEmpty =
        std::ranges::find(data.playerStates, seatId, &GameUtils::PlayerState::seatId) == data.playerStates.end();
    if (isEmpty || (manager.onJoinedLateFlag() && manager.IsLocalPlayer(seatId))) return;
    if (auto* seat = GetUIPlayerProfile(seatId)) (seat->*toggle)(true);
  };
  mark(data.dealerId, &UIPlayerProfile::ToggleDealerIcon);
  mark(data.smallBlindId, &UIPlayerProfile::ToggleSBIcon);
  mark(data.bigBlindId, &UIPlayerProfile::ToggleBBIcon);
}

void GamePlayScreenUIElement::RedrawTurn(const Core::GameData& data) {
  // Between two betting rounds it is nobody's turn.
  const auto actor = std::ranges::find(data.playerStates, data.currentPlayerId, &GameUtils::PlayerState::seatId);
  if (actor == data.playerStates.end()) return;
  // The amount is what the player still has to add: with a bid of 200 and 50 already bet, it is
  // 150. The two hand-amount fields carry the bounds of a raise here, not stacks.
  OnSetTurn({.playerId = actor->seatId,
             .amount = data.currentBid - actor->betAmount,
             .oldHandAmount = data.minHandRaise,
             .newHandAmount = data.maxHandRaise,
             .canCheck = data.canCheck,
             .canRaise = data.canRaise,
             .canCall = data.canCall,
             .isLocalPlayerTurn = GameManager::instance->IsLocalPlayer(actor->seatId),
             .isAllIn = data.canAllIn});
}

}  // namespace Poker
