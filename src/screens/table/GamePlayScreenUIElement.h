// The screen on which poker is played: six seats, the board, the pots and the local player's action bar. Table events
// reach it through the app shell; the player's actions leave it as calls of GameManager. A `playerID` is a seat.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/TableRecords.h"
#include "screens/shell/UIScreenElement.h"
#include "screens/table/TableEffects.h"
#include "screens/table/UIPlayerProfile.h"
#include "table/GameRecords.h"

namespace Poker {

namespace UI {
class Slider;
}

class GamePlayScreenUIElement : public UIScreenElement {
 public:
  GamePlayScreenUIElement();

  void OnChildrenLoaded() override;
  void ShowScreen(std::function<void()> onComplete = {}) override;
  void HideScreen(std::function<void()> onComplete = {}) override;

  bool showingLocalPlayerControls() const { return _showingLocalPlayerControls; }
  bool showingStayQuitDialog() const { return _showingStayQuitDialog; }
  bool showingSitAndGoRewardPanel() const { return _showingSitAndGoRewardPanel; }
  UI::Element& tableCurrentPotElement() const { return *_tableCurrentPotElement; }
  // Where dealt cards start from, in the panel's coordinates.
  UI::Vec2 DeckPosition() const;

  // Setting the table up and clearing it (GamePlayScreenUIElement.cpp).

  // The widget that shows a seat, if any.
  UIPlayerProfile* GetUIPlayerProfile(int id) const;
  void OnInitTable();
  void OnStartGame(const std::vector<Core::PlayerDetail>& playerDetails, RuleMode rule);
  void ResetPlayers();
  // Also drops every delayed step of the table, so that none can show on the next one.
  void CleanTable();
  void OnRuleModeChanged(RuleMode mode);
  void OnBuyInInChanged(int buyInAmount);
  void ShowToggleRoomCodeInScreen(bool show, const std::string& roomCode);
  void OnViewerMode(bool isViewing);
  void OnManualDisconnect() { OnViewerMode(false); }
  // Draws the eye to the chat button; the message itself shows on the chat screen.
  void OnReceivedTextChat(int playerID, const std::string& message);

  // What happens at the seats (GamePlayScreenSeats.cpp). A seat without a widget is passed over.

  void OnAssignedSeat(const SeatAssignment& seat);
  void OnSitAtTheTable(int playerID, const std::string& playerName, int avatarIndex);
  void OnLeftTableCompletely(int playerID);
  void AssignLocalPlayer(int playerID);
  void OnUpdatePlayerCoins(int playerID, int amount);
  void OnAssignedDealer(int playerID);
  void OnAssignedSmallBlind(const PlacedBet& bet);
  void OnAssignedBigBlind(const PlacedBet& bet);
  void OnAddToHand(int playerID, int cardID, int handType);
  void OnCall(const PlacedBet& bet);
  void OnChecked(int playerID);
  void OnFold(int playerID);
  void OnRaised(const PlacedBet& bet);
  void OnAllIn(const PlacedBet& bet);
  void OnTimeTicked(int playerID, std::uint8_t timer);
  void OnTurnEnded(int playerID, bool onTimeout);
  void OnOutOfFunds(int playerID, bool canAddFunds);
  void OnAddFunds(int playerID, int amount, int oldHandAmount, int newHandAmount, bool isActive);

  // The turn and the action bar (GamePlayScreenActionBar.cpp).

  void OnSetTurn(const OfferedTurn& turn);
  void ToggleLocalPlayerControls(bool show);
  void ToggleLocalPlayerControlButtons(bool show, bool canCheck, bool canRaise, bool canCall, bool isAllIn);
  void ToggleLocalPlayerControlRaiseSlider(bool show);
  void HideGameButtonInPreGame();
  void ShowStartPrivatGameButton();
  void HideStartPrivateGameButton();

  // The board and the pots (GamePlayScreenPots.cpp).

  GamePlayScreenUIElement& OnOpenCommunityCard(int cardid);
  GamePlayScreenUIElement& OnUpdateAllPlayersBestHand(const Core::BestPossibleHands& hands);
  // The amounts are those of the open pot; `pots` are the closed ones, the main pot first.
  void OnFinishedRound(int oldAmount, int newAmount, const std::vector<Core::Pot>& pots, bool showAnimation);
  // The bets fly into the pot.
  void OnFinishRoundCleanup();
  void OnDeclareWinner(int playerID, int amount, int oldHandAmount, int newHandAmount, const std::string& splitPot);
  void ResetAndHideTablePot();

  // Between hands, and the end of the table (GamePlayScreenResults.cpp).

  void OnGameOver(bool showAddFunds, int amountToBeAdded, bool hasEnoughFundsInWallet);
  void ToggleAddFundsButton(bool show);
  static void OnNewGameCountdownTicked(int timer);
  void OnNewGame();
  void OnWonTable(int playerID, bool isOnlyPlayer, int playerCount);
  void OnSitAndGoComplete(bool inGameOverScreen, const PrizeTable& allPlayersHand);
  void ToggleSitAndGoRewardPanel(bool show);

  // Redraws a running table after a late join or a reconnection (GamePlayScreenSnapshot.cpp).
  void OnFetchedGameData(const Core::GameData& data);

 private:
  void BindActionBar();
  void BindPots();
  void BindResults();
  static void ToggleBanner(bool show);
  // Runs `step` after `delay`, unless the table is cleared first.
  void Later(Seconds delay, std::function<void()> step);
  // Gives the player's record to the widget at their place. Null for a spectator, who has none.
  UIPlayerProfile* SeatPlayer(const Core::PlayerDetail& detail);
  void HideTurnIndicators();
  void ClearBoard();

  // The handlers of the screen's own buttons.
  void OnCall();
  void OnCheck();
  void OnFold();
  void RaiseAllIn();
  void OnRaise();
  void OnRaiseIncrement();
  void OnRaiseDecrement();
  void OnRaiseSliderChange(int value);
  void OnRaiseConfirm();
  void ForceStartPrivateGame();
  void AddFundsToLocalPlayer();
  void ContinueFromSitAndGoGameOver();

  void StepRaise(int step);
  void ShowClosedPots(const std::vector<Core::Pot>& pots, int openPot);
  void ShowSitAndGoWalkover(int playerID, int playerCount);
  void AskStayOrQuit(const std::string& header, const std::string& question, const std::string& quitText,
                     bool cancelQuits);
  // Tells a player who is no longer at the table why; the answer leads to the menu.
  static void ShowPartingAlert(const std::string& message);
  // False when the player cannot pay for another hand, and has been sent away.
  static bool CheckLocalFunds(int stack);
  void RedrawPlayer(const GameUtils::PlayerState& state, Core::GameplayState phase);
  void RedrawHand(const GameUtils::PlayerState& state, Core::GameplayState phase) const;
  void RedrawMarkers(const Core::GameData& data) const;
  void RedrawTurn(const Core::GameData& data);

  UI::Element* _chatButton = nullptr;
  UI::Element* _communityCardsElement = nullptr;
  UI::Element* _deckDummy = nullptr;
  UI::Element* _spectatingModePanel = nullptr;
  UI::Label* _roomCodeLabel = nullptr;
  UI::Label* _tableNameLabelElement = nullptr;
  std::vector<std::unique_ptr<UIPlayerProfile>> _uiPlayerProfiles;  // By place on screen.
  Tween _spectateToolKitAnim;

  UI::Element* _localPlayerControlsElement = nullptr;
  UI::Element* _localPlayerControlButtonsElement = nullptr;
  UI::Element* _localPlayerControlSliderElement = nullptr;
  UI::Element* _localPlayerControlRaiseButton = nullptr;
  UI::Element* _localPlayerControlCallButton = nullptr;
  UI::Element* _localPlayerControlRaiseAllinButton = nullptr;
  UI::Element* _localPlayerControlCheckButton = nullptr;
  UI::Element* _localPlayerControlFoldButton = nullptr;
  UI::Element* _localPlayerControlRaiseIncrementButton = nullptr;
  UI::Element* _localPlayerControlRaiseDecrementButton = nullptr;
  UI::Element* _forceStartPrivateGameButton = nullptr;
  UI::Slider* _localPlayerRaiseSlider = nullptr;
  UI::Label* _raiseSliderLabel = nullptr;
  UI::Label* _callAmountLabel = nullptr;
  bool _showingLocalPlayerControls = false;
  // The bounds of a raise in the latest turn and the player's choice, each as a total bet.
  int _raiseMinValue = 0;
  int _raiseMaxValue = 0;
  int _currentRaiseValue = 0;

  UI::Element* _tableCurrentPotElement = nullptr;
  UI::Element* _tableSidePotElement = nullptr;
  UI::Element* _tableTotalPotElement = nullptr;
  std::optional<TableEffects::Counter> _currentPot;
  UI::Label* _tableSidePotLabelElement = nullptr;
  UI::Label* _tableTotalPotLabelElement = nullptr;

  UI::Element* _addFundsPanel = nullptr;
  UI::Label* _addFundsPanelLabel = nullptr;
  UI::Element* _sitAndGoRewardPanel = nullptr;
  UI::Element* _sitAndGoRewardPanelContinueButton = nullptr;
  std::vector<UI::Label*> _sitAndGoRewardLabels;
  bool _showingStayQuitDialog = false;
  bool _showingSitAndGoRewardPanel = false;
  bool _sitAndGoSettled = false;  // The prize pool of this table has been paid out.

  CancellationSource _pendingBanner;
  CancellationSource _tableSteps;
};

}  // namespace Poker
