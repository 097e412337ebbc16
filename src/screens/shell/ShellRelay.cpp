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

constexpr auto kCoverFade = 1s;

void OnShutdownTimerTicked(int countDownTime) {
  if (DialogBox::isShowingDialog() || DialogBox::isShowingLoadingScreen()) return;
  const std::chrono::hh_mm_ss left{std::chrono::seconds(countDownTime)};
  DialogBox::ShowToastMessage(
      fmt::format("Game server shuts down in {:02}:{:02} seconds.", left.minutes().count(), left.seconds().count()));
}

}  // namespace

void PokerUIElementsController::SubscribeLastingEvents() {
  Table* const table = &_gamePlayScreenUIElement;
  _lastingEvents += Application::onLowMemory.Subscribe(this, &Shell::OnLowMemory);
  _lastingEvents += GameManager::onInitTable.Subscribe(table, &Table::OnInitTable);
  _lastingEvents += GameManager::onReceivedTextChat.Subscribe([this, table](int playerID, const std::string& message) {
    table->OnReceivedTextChat(playerID, message);
    _chatScreenUIElement.OnReceivedTextChat(playerID, message);
  });
  _lastingEvents += PrivateLobbyController::onRuleModeChanged.Subscribe(table, &Table::OnRuleModeChanged);
  _lastingEvents += PrivateLobbyController::onBuyInChanged.Subscribe(table, &Table::OnBuyInInChanged);
  _lastingEvents +=
      PlayerPreference::CoinsUpdated.Subscribe(&_mainMenuScreenElement, &MainMenuScreenElement::OnCoinsUpdated);
}

void PokerUIElementsController::SubscribeAllGameEvents() {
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
  _gameEvents += GameManager::onLeftTableCompletely.Subscribe(
      [table](int playerId, int /*localTableId*/) { table->OnLeftTableCompletely(playerId); });
  _gameEvents += GameManager::onOutOfFunds.Subscribe(table, &Table::OnOutOfFunds);
  _gameEvents += GameManager::onAddFunds.Subscribe(table, &Table::OnAddFunds);
  _gameEvents += GameManager::onUpdatePlayerCoins.Subscribe(table, &Table::OnUpdatePlayerCoins);

  _gameEvents += GameManager::onAssignedDealer.Subscribe(table, &Table::OnAssignedDealer);
  _gameEvents += GameManager::onAssignedSmallBlind.Subscribe(table, &Table::OnAssignedSmallBlind);
  _gameEvents += GameManager::onAssignedBigBlind.Subscribe(table, &Table::OnAssignedBigBlind);
  _gameEvents += GameManager::onAddToHand.Subscribe([table](int playerId, int cardId, int setType) {
    SoundManager::Play(AudioClips::CardDrop);
    table->OnAddToHand(playerId, cardId, setType);
  });

  _gameEvents += GameManager::onSetTurn.Subscribe(table, &Table::OnSetTurn);
  _gameEvents += GameManager::onTimeTicked.Subscribe(table, &Table::OnTimeTicked);
  _gameEvents += GameManager::onPlayerTimedOut.Subscribe(
      [table](int /*playerId*/) { table->ToggleLocalPlayerControlButtons(false, false, false, false, false); });
  _gameEvents += GameManager::onCall.Subscribe([table](const PlacedBet& bet) { table->OnCall(bet); });
  _gameEvents += GameManager::onChecked.Subscribe(table, &Table::OnChecked);
  _gameEvents += GameManager::onFold.Subscribe([table](int playerId) { table->OnFold(playerId); });
  _gameEvents += GameManager::onRaised.Subscribe(table, &Table::OnRaised);
  _gameEvents += GameManager::onAllIn.Subscribe(table, &Table::OnAllIn);
  _gameEvents += GameManager::onTurnEnded.Subscribe(table, &Table::OnTurnEnded);
}

// The chat covers the table, so it is closed for whatever the player must not miss.
void PokerUIElementsController::SubscribeHandEvents() {
  Table* const table = &_gamePlayScreenUIElement;
  _gameEvents += GameManager::onFinishedRound.Subscribe([this, table](int oldAmount, int newAmount, const auto& pots) {
    ToggleChatScreen(false);
    table->OnFinishedRound(oldAmount, newAmount, pots, true);
  });
  _gameEvents += GameManager::onOpenCommunityCard.Subscribe([table](int cardId, const auto& bestPossibleHands) {
    if (cardId != -1) table->OnOpenCommunityCard(cardId);
    table->OnUpdateAllPlayersBestHand(bestPossibleHands);
  });
  _gameEvents += GameManager::onDeclareWinner.Subscribe([this, table](const auto&... win) {
    ToggleChatScreen(false);
    table->OnDeclareWinner(win...);
  });
  _gameEvents += GameManager::onGameOver.Subscribe([this, table](const auto&... funds) {
    ToggleChatScreen(false);
    table->OnGameOver(funds...);
  });
  _gameEvents += GameManager::onNewGameCountdownTicked.Subscribe(&Table::OnNewGameCountdownTicked);
  _gameEvents += GameManager::onNewGame.Subscribe([this, table] {
    ToggleChatScreen(false);
    table->OnNewGame();
  });
}

void PokerUIElementsController::SubscribeSessionEvents() {
  Table* const table = &_gamePlayScreenUIElement;
  _gameEvents += GameManager::onJoinedOnlineGame.Subscribe(this, &Shell::OnJoinedOnlineGame);
  _gameEvents += GameManager::onCreatedPrivateRoom.Subscribe(this, &Shell::OnCreatedPrivateRoom);
  _gameEvents += GameManager::onJoinedPrivateRoom.Subscribe(this, &Shell::OnJoinedPrivateRoom);
  _gameEvents += MatchMaker::onFailedToLoadGame.Subscribe(this, &Shell::OnFailedToLoadGame);
  _gameEvents += GameManager::onStartGame.Subscribe([this, table](const auto& playerDetails, RuleMode rule) {
    _gameStarted = true;
    UnSubscribeForceStartGameEvent();
    table->OnStartGame(playerDetails, rule);
  });
  _gameEvents += GameManager::onFetchedGameData.Subscribe(table, &Table::OnFetchedGameData);
  _gameEvents += GameManager::isViewerMode.Subscribe(table, &Table::OnViewerMode);
  _gameEvents += GameManager::onToggleBlankScreen.Subscribe(this, &Shell::OnToggleBlankScreen);
  _gameEvents += GameManager::onWonTable.Subscribe(table, &Table::OnWonTable);
  _gameEvents += GameManager::onSitAndGoComplete.Subscribe(table, &Table::OnSitAndGoComplete);
  _gameEvents += GameManager::onShutdownTimerTicked.Subscribe(&OnShutdownTimerTicked);
}

void PokerUIElementsController::AssignLocalPlayer(int seatIdValue) {
  _gamePlayScreenUIElement.AssignLocalPlayer(seatIdValue);
}

// The player's own effects switch is left alone: the app may be ended while it is in the background.
void PokerUIElementsController::OnToggleBlankScreen(bool show) {
  _screenBlanked = show;
  Facade::soundManager()->SetEffectsSuspended(show);
  if (show) {
    ShowBlackOverlay(0s);
  } else {
    DialogBox::ForceHideToastMessage();
    HideBlackOverlay(kCoverFade);
  }
}

}  // namespace Poker
