/*
 * Connects the events of the game, lobby and matchmaking to the screens that display them.
 * Subscriptions live in two groups: one held while the component is enabled, and one for a game,
 * which is dropped when the player leaves it. Many events go straight to the table screen, while
 * others pass through a handler here that adds a sound, closes the chat or records state. The
 * flags set on the way, for a started game and a blanked screen, are read by the code that joins
 * and leaves tables.
 */
#include "screens/shell/PokerUIElementsController.h"

#include <fmt/core.h>

#include "flow/GameManager.h"
#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "foundation/SoundManager.h"
#include "online/MatchMaker.h"
#include "online/PrivateLobbyController.h"
#include "platform/runtime/Application.h"
#include "screens/menu/MainMenuScreenElement.h"
#include "screens/table/ChatScreenUIElement.h"
#include "screens/table/GamePlayScreenUIElement.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

using Shell = PokerUIElementsController;
using Table = GamePlayScreenUIElement;

// The total is split into minutes and seconds, each padded to two digits: 125 becomes 02:05.
void OnShutdownTimerTicked(int countDownTime) {
  // The tick is dropped while a dialog or loading screen is up; a later tick brings the notice
  // back with its own, smaller time.
  if (DialogBox::isShowingDialog() || DialogBox::isShowingLoadingScreen()) return;
  const std::chrono::hh_mm_ss left{std::chrono::seconds(countDownTime)};
  DialogBox::ShowToastMessage(
      fmt::format("Game server shuts down in {:02}:{:02} seconds.", left.minutes().count(), left.seconds().count()));
}

}  // namespace

// These handlers do not depend on SubscribeAllGameEvents and survive OnLeaveGame. OnEnable adds
// them and OnDisable clears them, so the two must stay paired or an event would be handled twice.
void PokerUIElementsController::SubscribeLastingEvents() {
  Table* const table = &_gamePlayScreenUIElement;
  _lastingEvents += Application::onLowMemory.Subscribe(this, &Shell::OnLowMemory);
  _lastingEvents += GameManager::onInitTable.Subscribe(table, &Table::OnInitTable);
  _lastingEvents += GameManager::onReceivedTextChat.Subscribe(this, &Shell::OnReceivedTextChat);
  _lastingEvents += PrivateLobbyController::onRuleModeChanged.Subscribe(table, &Table::OnRuleModeChanged);
  _lastingEvents += PrivateLobbyController::onBuyInChanged.Subscribe(table, &Table::OnBuyInInChanged);
  _lastingEvents +=
      PlayerPreference::CoinsUpdated.Subscribe(&_mainMenuScreenElement, &MainMenuScreenElement::OnCoinsUpdated);
}

void PokerUIElementsController::SubscribeAllGameEvents() {
  // Clearing first makes a repeated call harmless. Without it a second call would add every
  // handler again, and one raise would be shown twice.
  UnsubscribeAllGameEvents();
  SubscribeSeatEvents();
  SubscribeHandEvents();
  SubscribeSessionEvents();
}

void PokerUIElementsController::UnsubscribeAllGameEvents() { _gameEvents.Clear(); }

void PokerUIElementsController::SubscribeSeatEvents() {
  Table* const table = &_gamePlayScreenUIElement;
  _gameEvents += GameManager::onAssignedSeat.Subscribe(table, &Table::OnAssignedSeat);
  _gameEvents += GameManager::onSitAtTheTable.Subscribe(table, &Table::OnSitAtTheTable);
  // The event carries a second argument the table has no use for, so a lambda drops it. It
  // captures the table pointer, not this object.
  _gameEvents += GameManager::onLeftTableCompletely.Subscribe(
      [table](int playerId, int /*localTableId*/) { table->OnLeftTableCompletely(playerId); });
  _gameEvents += GameManager::onOutOfFunds.Subscribe(table, &Table::OnOutOfFunds);
  _gameEvents += GameManager::onAddFunds.Subscribe(table, &Table::OnAddFunds);
  _gameEvents += GameManager::onUpdatePlayerCoins.Subscribe(table, &Table::OnUpdatePlayerCoins);

  _gameEvents += GameManager::onAssignedDealer.Subscribe(table, &Table::OnAssignedDealer);
  _gameEvents += GameManager::onAssignedSmallBlind.Subscribe(table, &Table::OnAssignedSmallBlind);
  _gameEvents += GameManager::onAssignedBigBlind.Subscribe(table, &Table::OnAssignedBigBlind);
  // Goes through this class and not straight to the table, because the card sound is played here.
  // Timeouts, hand results and session changes take the same detour for their own extra steps.
  _gameEvents += GameManager::onAddToHand.Subscribe(this, &Shell::OnAddToHand);

  _gameEvents += GameManager::onSetTurn.Subscribe(table, &Table::OnSetTurn);
  _gameEvents += GameManager::onTimeTicked.Subscribe(table, &Table::OnTimeTicked);
  _gameEvents += GameManager::onPlayerTimedOut.Subscribe(this, &Shell::OnPlayerTimedOut);
  _gameEvents += GameManager::onCall.Subscribe([table](const PlacedBet& bet) { table->OnCall(bet); });
  _gameEvents += GameManager::onChecked.Subscribe(table, &Table::OnChecked);
  _gameEvents += GameManager::onFold.Subscribe([table](int playerId) { table->OnFold(playerId); });
  _gameEvents += GameManager::onRaised.Subscribe(table, &Table::OnRaised);
  _gameEvents += GameManager::onAllIn.Subscribe(table, &Table::OnAllIn);
  _gameEvents += GameManager::onTurnEnded.Subscribe(table, &Table::OnTurnEnded);
}

void PokerUIElementsController::SubscribeHandEvents() {
  _gameEvents += GameManager::onFinishedRound.Subscribe(this, &Shell::OnFinishedRound);
  _gameEvents += GameManager::onOpenCommunityCard.Subscribe(this, &Shell::OnOpenCommunityCard);
  _gameEvents += GameManager::onDeclareWinner.Subscribe(this, &Shell::OnDeclareWinner);
  _gameEvents += GameManager::onGameOver.Subscribe(this, &Shell::OnGameOver);
  // A static function, so it is subscribed without a table object.
  _gameEvents += GameManager::onNewGameCountdownTicked.Subscribe(&Table::OnNewGameCountdownTicked);
  _gameEvents += GameManager::onNewGame.Subscribe(this, &Shell::OnNewGame);
}

void PokerUIElementsController::SubscribeSessionEvents() {
  Table* const table = &_gamePlayScreenUIElement;
  _gameEvents += GameManager::onJoinedOnlineGame.Subscribe(this, &Shell::OnJoinedOnlineGame);
  _gameEvents += GameManager::onCreatedPrivateRoom.Subscribe(this, &Shell::OnCreatedPrivateRoom);
  _gameEvents += GameManager::onJoinedPrivateRoom.Subscribe(this, &Shell::OnJoinedPrivateRoom);
  _gameEvents += MatchMaker::onFailedToLoadGame.Subscribe(this, &Shell::OnFailedToLoadGame);
  _gameEvents += GameManager::onStartGame.Subscribe(this, &Shell::OnStartGame);
  _gameEvents += GameManager::onFetchedGameData.Subscribe(table, &Table::OnFetchedGameData);
  // Despite its name this is an event to subscribe to, not a flag to read.
  _gameEvents += GameManager::isViewerMode.Subscribe(table, &Table::OnViewerMode);
  _gameEvents += GameManager::onToggleBlankScreen.Subscribe(this, &Shell::OnToggleBlankScreen);
  _gameEvents += GameManager::onWonTable.Subscribe(table, &Table::OnWonTable);
  _gameEvents += GameManager::onSitAndGoComplete.Subscribe(table, &Table::OnSitAndGoComplete);
  _gameEvents += GameManager::onShutdownTimerTicked.Subscribe(&OnShutdownTimerTicked);
}

void PokerUIElementsController::AssignLocalPlayer(int seatIdValue) {
  _gamePlayScreenUIElement.AssignLocalPlayer(seatIdValue);
}

void PokerUIElementsController::OnReceivedTextChat(int playerID, const std::string& message) {
  _gamePlayScreenUIElement.OnReceivedTextChat(playerID, message);
  _chatScreenUIElement.OnReceivedTextChat(playerID, message);
}

void PokerUIElementsController::OnStartGame(const std::vector<Core::PlayerDetail>& playerDetails, RuleMode rule) {
  // Must be set as soon as the game starts: the delayed step in OnJoinedOnlineGame reads it and
  // then leaves out its loading screen, which nothing would take down any more. OnLeaveGame sets
  // it back to false.
  _gameStarted = true;
  // The game is running, so the start button of a private room is hidden and its events are let
  // go.
  UnSubscribeForceStartGameEvent();
  _gamePlayScreenUIElement.OnStartGame(playerDetails, rule);
}

void PokerUIElementsController::OnAddToHand(int playerId, int cardId, int setType) {
  SoundManager::Play(AudioClips::CardDrop);
  _gamePlayScreenUIElement.OnAddToHand(playerId, cardId, setType);
}

void PokerUIElementsController::OnPlayerTimedOut(int /*playerId*/) {
  // The player id is ignored: whichever player ran out of time, the local action buttons are all
  // switched off.
  _gamePlayScreenUIElement.ToggleLocalPlayerControlButtons(false, false, false, false, false);
}

void PokerUIElementsController::OnOpenCommunityCard(int cardId, const Core::BestPossibleHands& bestPossibleHands) {
  // An id of -1 means there is no card to lay down. The players' best hands are refreshed in
  // either case.
  if (cardId != -1) _gamePlayScreenUIElement.OnOpenCommunityCard(cardId);
  _gamePlayScreenUIElement.OnUpdateAllPlayersBestHand(bestPossibleHands);
}

// The chat covers the table, so here and below it is closed for what the player must not miss.
void PokerUIElementsController::OnFinishedRound(int oldAmount, int newAmount, const std::vector<Core::Pot>& pots) {
  // Closing the chat goes through the usual toggle, so it also plays the click sound and may bring
  // the banner back once the chat has faded out.
  ToggleChatScreen(false);
  _gamePlayScreenUIElement.OnFinishedRound(oldAmount, newAmount, pots, true);
}

void PokerUIElementsController::OnDeclareWinner(int playerId, int amount, int oldHandAmount, int newHandAmount,
                                                const std::string& splitPot) {
  ToggleChatScreen(false);
  _gamePlayScreenUIElement.OnDeclareWinner(playerId, amount, oldHandAmount, newHandAmount, splitPot);
}

void PokerUIElementsController::OnGameOver(bool showAddFunds, int amountToBeAdded, bool hasEnoughFundsInWallet) {
  ToggleChatScreen(false);
  _gamePlayScreenUIElement.OnGameOver(showAddFunds, amountToBeAdded, hasEnoughFundsInWallet);
}

void PokerUIElementsController::OnNewGame() {
  ToggleChatScreen(false);
  _gamePlayScreenUIElement.OnNewGame();
}

// The player's own effects switch is left alone: the app may be ended while it is in the background.
void PokerUIElementsController::OnToggleBlankScreen(bool show) {
  // Remembered so that OnLeaveGame can lift the cover itself. By then the game events are
  // unsubscribed, and the event that normally ends the blanking would not arrive.
  _screenBlanked = show;
  Facade::soundManager()->SetEffectsSuspended(show);
  if (show) {
    // Zero time covers the table at once, while uncovering below is a fade.
    ShowBlackOverlay(0s);
  } else {
    DialogBox::ForceHideToastMessage();
    HideBlackOverlay(kCoverFade);
  }
}

}  // namespace Poker
