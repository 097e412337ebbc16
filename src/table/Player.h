// One seat inside the table engine: who sits there, the chips, the hole cards and the seat's part in the hand. A table
// is seated anew for every hand, so a `Player` lasts one hand.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "foundation/GameUtils.h"
#include "table/ComputerPlayer.h"
#include "table/Hand.h"

namespace Poker::Core {

class Player {
 public:
  using ActionStates = GameUtils::ActionStates;
  using BehaviourType = Core::BehaviourType;
  using ConfidenceInHand = Core::ConfidenceInHand;

  struct BetResult {
    int handAmount = 0;  // The stack afterwards.
    int betAmount = 0;   // The bet afterwards.
    int putIn = 0;
    bool allIn = false;
  };

  // A computer seat draws its behaviour.
  Player(int seatId, int amount, bool isAI, std::string name, int avatar, std::string ugsID);

  std::string playerName;
  int avatarId;
  std::string ugsId;          // The account; empty for computer players.
  bool isOutOfFunds = false;  // Waits for a rebuy.
  Hand playerHand;            // As evaluated at the showdown.
  bool completelyLeftTheGame = false;

  int seatId() const { return _seatId; }
  int handAmount() const { return _handAmount; }  // The stack.
  int betAmount() const { return _betAmount; }    // In this betting round.
  bool hasFolded() const { return _hasFolded; }
  bool playedThisRound() const { return _playedThisRound; }  // Has acted since the last raise.
  // False when the seat has acted, and only an all-in that was no full raise has since made it owe more: it may then
  // call or fold, but not raise.
  bool mayRaise() const { return _mayRaise; }
  bool hasGoneAllIn() const { return _hasGoneAllIn; }
  const std::vector<int>& cardsInHand() const { return _cardsInHand; }
  bool isAI() const { return _isAI; }
  int allInRound() const { return _allInRound; }
  int totalBetSoFar() const { return _totalBetSoFar; }  // In this hand.
  int totalAllInAmt() const { return _totalAllInAmt; }  // The bet of the round in which the seat went all-in.
  bool active() const { return _active; }               // Takes part in the hand.
  bool isFake() const { return _isFake; }
  ActionStates lastAction() const { return _lastAction; }

  // Can still win the hand.
  bool IsContending() const { return _active && !_hasFolded; }
  // Still has decisions to make.
  bool CanAct() const { return IsContending() && !_hasGoneAllIn; }
  // A seat that buys in during a hand becomes active without having cards.
  bool IsDealtIn() const { return _active && !_cardsInHand.empty(); }
  bool HoldsBuyIn() const { return _handAmount >= GameUtils::tableRule.buyIn; }

  // Moves `value` from the stack into the bet. The whole stack or more is an all-in for the stack.
  BetResult Bet(int value, int round);
  void Fold() { _hasFolded = true; }
  void Check() { SetToZero(); }
  void SetToZero() { _betAmount = 0; }
  void DeductBetAmount(int val) { _betAmount -= val; }
  // Keeps a departed player's bet in front of the seat, so that it still feeds the right side pots.
  void TakeOverBet(const Player& departed);
  void PlayedTheRound() { _playedThisRound = true; }
  void DidntPlayTheRound() {
    _playedThisRound = false;
    _mayRaise = true;
  }
  // An all-in that was no full raise made the seat owe more after it had acted.
  void AnswerAgain() {
    _playedThisRound = false;
    _mayRaise = false;
  }
  void SetLastAction(ActionStates action) { _lastAction = action; }
  // Ready for the next betting round.
  void ResetBet();
  // Ready for the next hand.
  void ResetProfile();

  // Returns the new stack.
  int Won(int value) { return _handAmount += value; }
  void GetBack(int value) { _handAmount += value; }
  void AddFunds(int v) { _handAmount += v; }
  void SetHandAmount(int buyIn) { _handAmount = buyIn; }

  // Does nothing for a card that the seat holds already.
  void AddCard(int id);
  void ResetHands() { _cardsInHand.clear(); }
  void CacheLastBestHand(Hand hand);

  void SetAsActive(bool flag) { _active = flag; }
  void SetAsFake() { _isFake = true; }
  void LeftGame() { _active = false; }
  void MarkAsLeft();

  // A computer seat's mind.
  BehaviourType behaviour() const { return _aiBehaviourType; }
  ConfidenceInHand confidence() const { return _confidenceInHand; }
  void ChangeBehaviour(BehaviourType type) { _aiBehaviourType = type; }
  bool IsRisky() const { return _aiBehaviourType == BehaviourType::Risky; }
  bool IsNeutral() const { return _aiBehaviourType == BehaviourType::Neutral; }
  bool IsSafe() const { return _aiBehaviourType == BehaviourType::Safe; }
  bool HasAGoodHand() const { return _confidenceInHand == ConfidenceInHand::High; }
  bool HasAnOkayHand() const { return _confidenceInHand == ConfidenceInHand::Mid; }
  bool HasABadHand() const { return _confidenceInHand == ConfidenceInHand::Low; }
  // Judges the first two hole cards together with `communityCards`.
  void DetermineConfidenceWithHandCards(Odds::OddsCalculator& odds, std::span<const int> communityCards);

 private:
  int _seatId;
  int _handAmount;
  int _betAmount = 0;
  bool _hasFolded = false;
  bool _playedThisRound = false;
  bool _mayRaise = true;
  bool _hasGoneAllIn = false;
  std::vector<int> _cardsInHand;
  bool _isAI;
  BehaviourType _aiBehaviourType = BehaviourType::Risky;
  ConfidenceInHand _confidenceInHand = ConfidenceInHand::High;
  int _allInRound = 0;
  int _totalBetSoFar = 0;
  int _totalAllInAmt = 0;
  bool _active = true;
  bool _isFake = false;
  ActionStates _lastAction = ActionStates::None;
};

}  // namespace Poker::Core
