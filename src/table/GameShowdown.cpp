// The end of a hand: the pots are paid, the seats are settled and the countdown leads to the next hand.
#include <algorithm>
#include <string>

#include "table/Game.h"
#include "table/GameJson.h"
#include "table/HandRanking.h"

namespace Poker::Core {
namespace {

constexpr auto kShowdownPause = 4s;
constexpr int kCountdownSeconds = 10;

// A Sit-and-Go is played to the last chip; elsewhere a seat needs the big blind.
bool IsOutOfChips(const Player& seat, int bigBlind) {
  return seat.active() && seat.handAmount() < (GameUtils::IsSitAndGo() ? 1 : bigBlind);
}

}  // namespace

void Game::DecideWinner() {
  for (Player& seat : _players) {
    if (seat.IsContending() && seat.IsDealtIn()) seat.CacheLastBestHand(ShowHand(seat));
  }
  _previousPotAmount = 0;
  _turn.canCall = _turn.canRaise = _turn.canCheck = _turn.canAllIn = false;

  // The side pots first, the main pot last.
  bool paidTheLastPot = false;
  for (std::size_t index = _pots.size(); index-- > 0;) {
    const bool isMainPot = index == 0;
    if (_pots[index].eligibilePlayerIds.empty()) {
      paidTheLastPot = HandBack(index, isMainPot) || paidTheLastPot;
      continue;
    }
    std::vector<PlayerHand> hands;
    hands.reserve(_pots[index].eligibilePlayerIds.size());
    for (const int id : _pots[index].eligibilePlayerIds) hands.push_back({id, Seat(id).playerHand});
    CompareAllHands(hands, _pots[index].amount, isMainPot);
    paidTheLastPot = paidTheLastPot || isMainPot;
  }
  if (!paidTheLastPot) {  // Nothing was paid that told the table the hand is settled.
    GameEventRow nobodyWins = WinRow(kNoSeat, 0, 0, 0);
    nobodyWins.canCheck = true;
    TriggerEvent(nobodyWins);
  }
  CloseHand();
}

// Every seat that could win the pot has given it up: each seat that put chips in takes its own part back, as a win
// that the table shows like any other. True when that reported something.
bool Game::HandBack(std::size_t potIndex, bool finishedAllDistribution) {
  const std::vector<int> shares = potIndex < _potShares.size() ? _potShares[potIndex] : std::vector<int>();
  bool reported = false;
  for (int id = 0; id < std::ssize(shares); ++id) {
    if (shares[id] <= 0 || id >= GetPlayerCount()) continue;
    const int newStack = Seat(id).Won(shares[id]);
    GameEventRow row = WinRow(id, shares[id], newStack - shares[id], newStack);
    row.canCheck = finishedAllDistribution;
    TriggerEvent(row);
    reported = reported || finishedAllDistribution;
  }
  return reported;
}

Hand Game::ShowHand(const Player& seat) const {
  if (GameUtils::IsOmaha()) return GetBestPossibleHand(CardsOf(seat.cardsInHand()), CardsOf(_communityCards));
  return CalculateHand(seat.cardsInHand(), _communityCards);
}

void Game::CompareAllHands(std::span<const PlayerHand> playerHands, int potAmount, bool finishedAllDistribution) {
  WonGame(FindWinners(playerHands), potAmount, finishedAllDistribution);
}

// Tied winners get equal shares, and the odd chips go to nobody.
void Game::WonGame(std::span<const PlayerHand> winningHands, int potAmount, bool finishedAllDistribution) {
  for (const PlayerHand& winner : winningHands) {
    const int share = potAmount / static_cast<int>(winningHands.size());
    const int newStack = Seat(winner.id).Won(share);
    GameEventRow row = WinRow(winner.id, share, newStack - share, newStack);
    row.canCheck = finishedAllDistribution;
    row.splitPot = std::to_string(winner.hand.setType);
    TriggerEvent(row);
  }
}

GameEventRow Game::WinRow(int seatId, int amount, int oldHandAmount, int newHandAmount) {
  return {.eventType = GameEvent::DeclareWinners,
          .playerId = seatId,
          .amount = amount,
          .oldHandAmount = oldHandAmount,
          .newHandAmount = newHandAmount,
          .oldBetAmount = 0,
          .newBetAmount = 0};
}

Task Game::CloseHand() {
  co_await Delay(kShowdownPause, _cancellationTokenSource);
  _currentGameplayState = GameplayState::PostGame;
  ResetBoard();
  TriggerEvent({.eventType = GameEvent::GameOver, .splitPot = GetPlayerHandData()});
  _round = kPreFlop;

  if (GameUtils::IsFoldOrAllIn()) LevelStacksToBuyIn();
  if (IsSitAndGoDecided()) co_return DistributeActualWins();

  _currentGameplayState = GameplayState::CountingDown;
  for (int seconds = kCountdownSeconds; seconds > 0; --seconds) {
    TriggerEvent({.eventType = GameEvent::NewGameCountDown, .amount = seconds});
    co_await Delay(1s, _cancellationTokenSource);
  }

  SettleSeats();
  TriggerEvent({.eventType = GameEvent::NewGame});
  co_await Delay(WAITTIME, _cancellationTokenSource);
  if (GameUtils::isOnlineGame()) {
    HandOverSeatList();
  } else {
    RestartOffline();
  }
}

void Game::ResetBoard() {
  _communityCards.clear();
  for (Player& seat : _players) seat.ResetHands();
  _currentTurnId = _smallBlindId = _bigBlindId = kNoSeat;
  EmptyOpenPot();
}

std::string Game::GetPlayerHandData() const {
  std::vector<FinalStack> stacks;
  stacks.reserve(static_cast<std::size_t>(SeatCount()));
  for (int id = 0; id < SeatCount(); ++id) stacks.push_back({id, _players[id].handAmount()});
  return WriteFinalStacks(stacks);
}

// All-in-or-Fold: winnings leave the table, and a seat that lost is told what it is short of.
void Game::LevelStacksToBuyIn() {
  const int buyIn = GameUtils::tableRule.buyIn;
  for (int id = 0; id < SeatCount(); ++id) {
    const int shortfall = std::max(buyIn - Seat(id).handAmount(), 0);
    if (shortfall == 0) Seat(id).SetHandAmount(buyIn);
    TriggerEvent({.eventType = GameEvent::AutomaticallyAdjustFunds, .playerId = id, .amount = shortfall});
  }
}

void Game::SettleSeats() {
  const std::size_t eliminatedBefore = _sitAndGoEliminatedPlayers.size();
  for (int id = 0; id < SeatCount(); ++id) {
    Seat(id).ResetProfile();
    if (IsOutOfChips(Seat(id), _bigBlind)) SettleEmptyStack(Seat(id));
  }
  if (_sitAndGoEliminatedPlayers.size() > eliminatedBefore) ++_sitAndGoCurrentEliminationRound;
  if (GameUtils::IsFoldOrAllIn() && !GameUtils::isOnlineGame()) KeepOfflineTableAlive();
}

// In a Sit-and-Go the seat is knocked out. Elsewhere a computer buys back in, and a person sits out until they do.
void Game::SettleEmptyStack(Player& seat) {
  if (!seat.isFake()) seat.SetAsActive(false);
  if (GameUtils::IsSitAndGo()) {
    if (!IsEliminated(seat.seatId())) _sitAndGoEliminatedPlayers.push_back(seat.seatId());
  } else {
    seat.Fold();
    if (seat.isAI()) return CreditFunds(seat, GameUtils::tableRule.buyIn - seat.handAmount());
  }
  seat.isOutOfFunds = true;
  TriggerEvent({.eventType = GameEvent::OutOfFunds, .playerId = seat.seatId()});
}

// An All-in-or-Fold hand needs two seats that hold the buy-in, and offline nobody else will come to bring one.
void Game::KeepOfflineTableAlive() {
  if (CountSeats<&Player::HoldsBuyIn>() >= 2) return;
  for (int id = 0; id < SeatCount(); ++id) {
    Player& seat = Seat(id);
    if (seat.isAI() && !seat.HoldsBuyIn() && !seat.completelyLeftTheGame) {
      CreditFunds(seat, GameUtils::tableRule.buyIn - seat.handAmount());
    }
  }
}

}  // namespace Poker::Core
