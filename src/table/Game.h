// One poker table and all its rules, from seating the players to paying the pots and starting the next hand. It draws,
// stores and sends nothing: it paces itself on the runtime's clock and reports every change as a row to one callback.
// The rule mode and buy-in are those of GameUtils::tableRule.
//
// A listener may call back into the table, and may dispose of it, reseat it or destroy it; after any of those three the
// step that was reporting ends at once. A returned Task need not be awaited or kept.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "table/Deck.h"
#include "table/GameEvent.h"
#include "table/GameRecords.h"
#include "table/Player.h"
#include "table/PlayerDetail.h"
#include "table/Turn.h"

namespace Poker::Core {

class Game {
 public:
  using EventCallbacks = std::function<void(const GameEventRow&)>;
  using GameplayState = Core::GameplayState;
  using Pot = Core::Pot;
  using PotsHolder = Core::PotsHolder;
  using HandData = Core::HandData;
  using PlayerHand = Core::PlayerHand;
  using BestPossibleHands = Core::BestPossibleHands;
  using GameData = Core::GameData;

  // The pause after a card, a blind or an action.
  static constexpr std::chrono::milliseconds WAITTIME{500};

  // With `isCheatEnabled` the deck is arranged from the card codes in `sequence` (see Deck.h) and never shuffled.
  explicit Game(EventCallbacks eventCallbacks = {}, int smallBlind = 5, int numberOfPlayers = 4,
                bool isCheatEnabled = false, std::string_view sequence = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Cancels every pending step and the turn timer.
  void Dispose();

  GameplayState CurrentGameplayState() const { return _currentGameplayState; }
  void SetGameState(GameplayState state) { _currentGameplayState = state; }
  // Null when there is no such card.
  const Card* GetCard(int cardId) const { return FindCard(cardId); }

  // ---- Seats (GameSeating.cpp). An operation on a seat that nobody holds does nothing.

  // Seats the players in list order. One without chips sits out, and so does one who has left the table.
  void InitTable(const std::vector<PlayerDetail>& playerDetails);
  void InitPlayers(const std::vector<PlayerDetail>& playerDetails);
  // An empty table.
  void InitPlayers();

  // Null when there is no such seat. Good until a player is seated.
  Player* GetPlayer(int seatId);
  const Player* GetPlayer(int seatId) const;
  const std::vector<Player>& players() const { return _players; }
  int GetPlayerCount() const { return static_cast<int>(_players.size()); }
  int GetActivePlayersCount() const;
  bool HasPlayerWithId(std::string_view ugsid) const { return LeftTheGame(ugsid) != kNoSeat; }

  // Seat a late joiner, who sits out this hand with the buy-in: in place of a player who left, or in a new seat.
  void SetPlayerAsDummy(std::string ugsid, int seatid, std::string playerName, int avatarid);
  void AddDummyPlayer(std::string ugsid, int seatid, std::string playerName, int avatarid);

  // An amount of at least the buy-in tops the stack up to that amount; a smaller one is added. Never lowers a stack.
  void AddFunds(int seatId, int amount);
  // The seat's player leaves for good and forfeits the hand, which goes on. With one seat left contending it goes on
  // without turns, to that seat's showdown.
  Task LeftTheGame(int seatId);
  // Only finds the seat of that account; kNoSeat when it has none.
  int LeftTheGame(std::string_view playerId) const;
  // Hands every seat its bet back.
  void SuspendTable();
  // Starts the next hand of a suspended table. Online that is left to the listener: see `currentPlayerList`.
  void RestartGame();
  // Drops the seats that cannot pay the big blind, and starts a hand with the others.
  void StarNewGameOnServer();

  bool gameStart = false;                 // The table has been seated from a list.
  bool hasPlayersBeenIntialized = false;  // It has been seated, if only as an empty table.
  bool gameIsPaused = false;              // It is suspended for want of players.
  // Called once, at the next seating from a list.
  std::vector<std::function<void()>> onPlayerInitialized;
  // The seats for the next online hand, ready when RefreshPlayerList is raised. The listener then calls InitTable and
  // InitGame.
  std::vector<PlayerDetail> currentPlayerList;

  // ---- Opening a hand (GameDealing.cpp)

  // Starts a hand, or suspends the table when too few can play. Offline, hands then follow one another.
  Task InitGame();

  // ---- Betting (GameBetting.cpp)

  int currentTurnId() const { return _currentTurnId; }
  // What the seat to act may do; nothing while no action is awaited.
  std::optional<TurnOptions> openTurn() const;

  // The actions of the seat to act. A turn takes one action that it offers (see `openTurn` and TurnOptions::Offers),
  // and any other is ignored. The table does not check who asks.
  Task Call();
  Task Check();
  Task Fold();
  // `raiseAmount` is the seat's new total bet. Zero, or less than the highest bet, is a call.
  Task Raise(int raiseAmount);
  Task AllIn();

  void OnCall() { Call(); }
  void OnCheck() { Check(); }
  void OnFold() { Fold(); }
  void OnRaise(int raiseAmount) { Raise(raiseAmount); }
  void OnAllIn() { AllIn(); }

  // The seat to act and its seconds left, 30 down to 0.
  Event<int, std::uint8_t> onTimerTick;

  // ---- Snapshot (GameSnapshot.cpp)

  GameData Snapshot() const;
  // Hands `callback` the snapshot as JSON: now, or once the table is seated. A later request replaces a waiting one.
  void GetLatestGameData(std::function<void(const std::string&)> callback);
  // The seat's hand code with the board of this betting round; -1 without cards.
  int GetBestHand(const Player& player) const;

  // ---- Hi-Lo (GameHiLo.cpp): is the next card of the deck higher (1), lower (-1) or of equal rank (0)?

  void StarttHiLoGame();
  // Does nothing when no card is shown or none is left.
  void GuessedHiLo(int guess);
  static bool CompareCards(const Card& currentHiLoCard, const Card& card, int guess);

 private:
  // Game.cpp
  void TriggerEvent(const GameEventRow& row);
  // Every call out of the table goes through here. If the listener ends the hand, the step in progress unwinds
  // without touching the table again: a Task ends quietly, and a public function that is not one catches the
  // cancellation. The token is held, because the listener may destroy the table.
  template <class Listener>
  void CallListener(const Listener& listener) {
    const CancellationToken step = _cancellationTokenSource;
    listener();
    if (step.isCancelled()) throw OperationCancelled{};
  }
  Player& Seat(int seatId) { return _players[static_cast<std::size_t>(seatId)]; }
  int SeatCount() const;
  // The test is a template argument, so that it is inlined: every turn counts the seats, and through a pointer each
  // seat cost a call.
  template <bool (Player::*test)() const>
  int CountSeats() const {
    return static_cast<int>(std::ranges::count_if(_players, [](const Player& seat) { return (seat.*test)(); }));
  }
  int GetNext(int id, bool ignoreAllInFlag = false) const;
  int GetNextForPreGame(int id) const { return GetNext(id, true); }

  // GameSeating.cpp
  void SeatPlayers(const std::vector<PlayerDetail>& playerDetails);
  void FollowOccupants(const std::vector<Player>& previousSeats);
  void FoldOnQuit(int seatId);
  void CreditFunds(Player& seat, int amount);
  void RestartOffline();
  void HandOverSeatList();

  // GameDealing.cpp
  bool CanStartHand() const;
  void WaitForPlayers();
  void AssignDealer();
  bool BetSmallBlind();
  bool BetBigBlind();
  bool PostBlind(GameEvent blind, int seatId, int amount);
  Task DistributeCards();

  // GameBetting.cpp
  void SetTurn();
  Player* TakeTurn(GameUtils::ActionStates action, int raiseAmount = 0);
  void CloseTurn();
  Task Checked(Player& seat);
  GameEventRow PlaceBet(GameEvent eventType, Player& seat, int amount);
  void ReopenBetting();
  void AskForTheDifference();
  Task FinishAction(GameEventRow row);
  void EndTurn();
  bool LoneSeatOwesOnlyTheGone() const;
  bool IsRoundOver() const;
  Task OnPlayBot();

  // GameTimer.cpp
  void StartTimer();
  void WaitOneSecond();
  void TickTurnTimer();
  void StopTimer();
  void ReportTimeLeft();

  // GamePots.cpp
  Task FinishRound();
  void SplitSidePots();
  void SweepBets();
  void CloseCurrentPot();
  void PutIntoOpenPot(int seatId, int chips);
  void EmptyOpenPot();
  void Forfeit(Player& seat);
  PotsHolder PotsInPlay() const;

  // GameBoard.cpp
  Task OpenFlopCards(bool skipFlag);
  Task OpenTurnCard(bool skipFlag);
  Task OpenRiverCard(bool skipFlag);
  Task OpenLateStreet(BettingRound street, bool skipFlag);
  void ShowLastCardOf(BettingRound street);
  void StartBetting();
  Task EndTheGameEarly();
  std::span<const int> BoardAt(int round) const;
  std::string CalculateBestHandSoFarForPlayers(std::span<const int> openCards) const;
  std::string CalculateBestHandSoFarForPlayersForOmaha(std::span<const int> openCards) const;
  static int HandCodeOf(const Player& seat, std::span<const int> openCards);

  // GameShowdown.cpp
  void DecideWinner();
  bool HandBack(std::size_t potIndex, bool finishedAllDistribution);
  Hand ShowHand(const Player& seat) const;
  void CompareAllHands(std::span<const PlayerHand> playerHands, int potAmount, bool finishedAllDistribution);
  void WonGame(std::span<const PlayerHand> winningHands, int potAmount, bool finishedAllDistribution);
  static GameEventRow WinRow(int seatId, int amount, int oldHandAmount, int newHandAmount);
  Task CloseHand();
  void ResetBoard();
  std::string GetPlayerHandData() const;
  void LevelStacksToBuyIn();
  void SettleSeats();
  void SettleEmptyStack(Player& seat);
  void KeepOfflineTableAlive();

  // GameSitAndGo.cpp
  bool IsSitAndGoDecided() const;
  bool IsEliminated(int seatId) const;
  void DistributeActualWins();
  void PayTwoPrizes(int winnerId, int pool);
  void AnnouncePrize(int seatId, int prize, int oldAmount, int newAmount);

  // GameSnapshot.cpp
  void OnSendLatestStateAfterInitialize();

  // GameHiLo.cpp
  void OpenHiLoCard();

  // The listener is shared so that it outlives a call in which it destroys the table.
  std::shared_ptr<const EventCallbacks> _eventCallbacks;

  // The table.
  GameplayState _currentGameplayState = GameplayState::PreGame;
  std::vector<Player> _players;     // A seat's number is its index.
  std::vector<Player> _spareSeats;  // Empty: room for the next seating.
  int _numberOfPlayers;             // The seats of this hand; late joiners follow them in `_players`.
  int _smallBlind;
  int _bigBlind;
  Deck _deck;
  std::unique_ptr<Odds::OddsCalculator> _oddsCalculator;
  bool _alreadyPlayedAGame = false;
  bool _offlineAddedFunds = false;  // Chips arrived during a hand: the next offline hand deals in everyone who has any.
  std::function<void(const std::string&)> _callback;  // Waits for the first snapshot.

  // The hand.
  int _dealerId = kNoSeat;
  int _smallBlindId = kNoSeat;
  int _bigBlindId = kNoSeat;
  int _round = kPreFlop;
  std::vector<int> _communityCards;  // All five are fixed at the deal.
  std::vector<Pot> _pots;            // The closed pots, the main pot first.
  Pot _currentPot;                   // The open pot, which already holds the bets of this round.
  // What each seat put into each closed pot, and into the open pot, by seat number. They sum to the pots' amounts.
  std::vector<std::vector<int>> _potShares;
  std::vector<int> _openPotShares;
  int _previousPotAmount = 0;         // The open pot as the last round left it.
  std::vector<int> _playersInForPot;  // The seats that can win chips put in from now on.

  // The betting round and the turn.
  BetLevels _levels;
  std::vector<int> _allInThisRound;
  int _currentTurnId = kNoSeat;
  TurnOptions _turn;
  bool _awaitingAction = false;
  int _timer = 0;    // Seconds until the seat to act is folded.
  Timer _turnClock;  // The next of those seconds.

  // Sit-and-Go.
  int _sitAndGoNumberOfPlayers = -1;            // The entrants, once the first hand starts.
  bool _firstRound = false;                     // The opening wait has been taken.
  std::vector<int> _sitAndGoEliminatedPlayers;  // The seats knocked out in earlier hands.
  int _sitAndGoCurrentEliminationRound = 0;     // The number of hands that knocked somebody out.

  // Hi-Lo.
  int _hilocounter = 0;  // The deck position of the next card.
  std::optional<Card> _currentHiLoCard;

  // Last, so that they are the first to go.
  CancellationSource _cancellationTokenSource;  // Every step of the hand, whether it is waiting or reporting.
  CancellationSource _timerTokenSource;         // The turn timer and the computer's thinking.
};

}  // namespace Poker::Core
