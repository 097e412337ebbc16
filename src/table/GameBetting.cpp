// A betting round: whose turn it is, the five actions, and when the round is over.
#include <algorithm>

#include "platform/runtime/Random.h"
#include "table/Game.h"

namespace Poker::Core {
namespace {

using Action = GameUtils::ActionStates;

constexpr std::chrono::milliseconds kShortestThought = 3s;
constexpr std::chrono::milliseconds kLongestThought = 5s;

std::chrono::milliseconds DrawThinkingTime() {
  return std::chrono::milliseconds(Random::Shared().Next(int{kShortestThought.count()}, int{kLongestThought.count()}));
}

}  // namespace

std::optional<TurnOptions> Game::openTurn() const { return _awaitingAction ? std::optional(_turn) : std::nullopt; }

void Game::SetTurn() {
  // A single contender has nobody to bet against.
  _currentTurnId = CountSeats<&Player::IsContending>() > 1 ? GetNext(_currentTurnId) : kNoSeat;
  if (_currentTurnId == kNoSeat) {  // The blinds or a departure left nobody with a decision to make.
    EndTheGameEarly();
    return;
  }

  const Player& seat = Seat(_currentTurnId);
  const bool isComputer = seat.isAI();
  _turn = OptionsFor(seat, _levels, _bigBlind);
  _awaitingAction = true;
  const GameEventRow row{.eventType = GameEvent::SetTurn,
                         .playerId = _currentTurnId,
                         .amount = _turn.callAmount,
                         .oldHandAmount = _turn.minBet,
                         .newHandAmount = _turn.maxBet,
                         .newBetAmount = seat.betAmount(),
                         .canCheck = _turn.canCheck,
                         .canRaise = _turn.canRaise,
                         .canCall = _turn.canCall};
  StartTimer();
  TriggerEvent(row);
  if (isComputer) OnPlayBot();
}

// The thinking shares the turn timer's source, so a decision never outlives its turn.
Task Game::OnPlayBot() {
  // The computer has no all-in of its own: it calls with whatever it has.
  if (!_turn.canCheck) _turn.canCall = true;
  co_await Delay(DrawThinkingTime(), _timerTokenSource);

  Player& seat = Seat(_currentTurnId);
  seat.DetermineConfidenceWithHandCards(*_oddsCalculator, GameUtils::CheatingAI ? _communityCards : BoardAt(_round));
  switch (const Decision decision = Decide(seat, _turn, _round); decision.action) {
    case Action::Raise:
      co_return OnRaise(decision.raiseAmount);
    case Action::Call:
      co_return OnCall();
    case Action::Check:
      co_return OnCheck();
    default:
      co_return OnFold();
  }
}

Task Game::Call() {
  Player* seat = TakeTurn(Action::Call);
  if (seat == nullptr) return Done();

  if (_levels.currentHighestBet == 0) _levels.currentHighestBet = _bigBlind;
  const int owed = GameUtils::IsFoldOrAllIn() ? seat->handAmount() : _levels.CallLevel() - seat->betAmount();
  GameEventRow row = PlaceBet(GameEvent::Call, *seat, owed);
  if (seat->hasGoneAllIn()) row.eventType = GameEvent::AllIn;
  seat->SetLastAction(Action::Call);
  return FinishAction(row);
}

Task Game::Check() {
  Player* seat = TakeTurn(Action::Check);
  return seat != nullptr ? Checked(*seat) : Done();
}

Task Game::Checked(Player& seat) {
  // A seat that owes nothing keeps its bet. One that owes something is the last contender, whose fold counts as a
  // check.
  if (seat.betAmount() != _levels.CallLevel()) seat.Check();
  seat.SetLastAction(Action::Check);
  const GameEventRow row{.eventType = GameEvent::Check, .playerId = seat.seatId()};
  return FinishAction(row);
}

Task Game::Fold() {
  Player* seat = TakeTurn(Action::Fold);
  if (seat == nullptr) return Done();

  // The last contender has nobody to give the pot up to.
  if (seat->IsContending() && CountSeats<&Player::IsContending>() == 1) return Checked(*seat);

  Forfeit(*seat);
  seat->SetLastAction(Action::Fold);
  const GameEventRow row{.eventType = GameEvent::Fold, .playerId = seat->seatId()};
  return FinishAction(row);
}

Task Game::Raise(int raiseAmount) {
  if (raiseAmount <= 0 || raiseAmount < _levels.currentHighestBet) return Call();

  // Within the turn's bounds, so the seat can always put the whole amount in.
  Player* seat = TakeTurn(Action::Raise, raiseAmount);
  if (seat == nullptr) return Done();

  GameEventRow row = PlaceBet(GameEvent::Raise, *seat, raiseAmount - seat->betAmount());
  _levels.RaiseTo(raiseAmount);
  ReopenBetting();
  if (seat->hasGoneAllIn()) row.eventType = GameEvent::AllIn;
  seat->SetLastAction(seat->hasGoneAllIn() ? Action::AllIn : Action::Raise);
  return FinishAction(row);
}

Task Game::AllIn() {
  Player* seat = TakeTurn(Action::AllIn);
  if (seat == nullptr) return Done();

  const GameEventRow row = PlaceBet(GameEvent::AllIn, *seat, seat->handAmount());
  const int bet = seat->betAmount();
  const int callBefore = _levels.CallLevel();
  const bool opens = _levels.currentHighestBet == 0;
  if (opens) {  // An opening bet counts as a big blind at least, and must be answered.
    _levels.currentHighestBet = _bigBlind;
    ReopenBetting();
  }
  if (bet > _levels.currentHighestBet) {
    _levels.RaiseTo(bet);
    ReopenBetting();
  } else if (opens || _levels.shortOpening > 0) {
    _levels.shortOpening = bet < _levels.currentHighestBet ? std::max(_levels.shortOpening, bet) : 0;
    if (!opens && _levels.CallLevel() > callBefore) AskForTheDifference();
  }
  seat->SetLastAction(Action::AllIn);
  return FinishAction(row);
}

// Spends the turn's one action, which must be among what the turn offers. Returns the seat to act, or null when no
// action is awaited or the turn does not offer this one.
Player* Game::TakeTurn(Action action, int raiseAmount) {
  if (!_awaitingAction || !_turn.Offers(action, raiseAmount)) return nullptr;
  CloseTurn();
  return &Seat(_currentTurnId);
}

void Game::CloseTurn() {
  _awaitingAction = false;
  StopTimer();
}

// Moves up to `amount` from the stack into the bet and the open pot, and returns the row that reports it.
GameEventRow Game::PlaceBet(GameEvent eventType, Player& seat, int amount) {
  const Player::BetResult bet = seat.Bet(amount, _round);
  PutIntoOpenPot(seat.seatId(), bet.putIn);
  std::vector<int>& eligible = _currentPot.eligibilePlayerIds;
  if (std::ranges::find(eligible, seat.seatId()) == eligible.end()) eligible.push_back(seat.seatId());
  if (bet.allIn) _allInThisRound.push_back(seat.seatId());

  return {.eventType = eventType,
          .playerId = seat.seatId(),
          .amount = bet.putIn,
          .oldHandAmount = bet.handAmount + bet.putIn,
          .newHandAmount = bet.handAmount,
          .oldBetAmount = bet.betAmount - bet.putIn,
          .newBetAmount = bet.betAmount};
}

void Game::ReopenBetting() {
  for (Player& seat : _players) seat.DidntPlayTheRound();
}

// An all-in above a short opening, but no raise, made a call dearer: whoever has acted for less must answer it.
void Game::AskForTheDifference() {
  for (Player& seat : _players) {
    if (seat.CanAct() && seat.playedThisRound() && seat.betAmount() < _levels.CallLevel()) seat.AnswerAgain();
  }
}

// Gives the turn away once the table has had time to show the action.
Task Game::FinishAction(GameEventRow row) {
  Seat(_currentTurnId).PlayedTheRound();
  TriggerEvent(row);
  co_await Delay(WAITTIME, _cancellationTokenSource);
  EndTurn();
}

void Game::EndTurn() {
  TriggerEvent({.eventType = GameEvent::EndTurn, .playerId = _currentTurnId, .canCheck = _timer <= 0});

  const int ableToAct = CountSeats<&Player::CanAct>();
  if (ableToAct == 1 && _allInThisRound.empty()) {  // Nobody is left to bet against, and there is no bet to answer.
    CloseCurrentPot();
    EndTheGameEarly();
  } else if (LoneSeatOwesOnlyTheGone()) {
    EndTheGameEarly();
  } else if (!IsRoundOver()) {
    SetTurn();
  } else if (ableToAct >= 2) {
    FinishRound();
  } else {
    EndTheGameEarly();
  }
}

// The one seat that can still act is short of the bet only because a seat that folded or left made it: it has
// matched every seat that can still win, and the bet of one that cannot is nobody's to call.
bool Game::LoneSeatOwesOnlyTheGone() const {
  if (CountSeats<&Player::CanAct>() != 1) return false;
  const Player& seat = _players[GetNext(kNoSeat)];
  return seat.betAmount() < _levels.CallLevel() && std::ranges::all_of(_players, [&seat](const Player& other) {
           return !other.IsContending() || other.betAmount() <= seat.betAmount();
         });
}

// Every seat that can act has done so since the last raise, and their bets match. All-in seats are not waited for.
bool Game::IsRoundOver() const {
  const auto first = std::ranges::find_if(_players, [](const Player& seat) { return seat.CanAct(); });
  return std::all_of(first, _players.end(), [first](const Player& seat) {
    return !seat.CanAct() || (seat.playedThisRound() && seat.betAmount() == first->betAmount());
  });
}

}  // namespace Poker::Core
