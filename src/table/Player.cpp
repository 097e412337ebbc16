/*
 * Moves chips from a seat's stack into its bet, and keeps its cards and its standing in the hand.
 * Bet raises the round's bet and the hand's total together; ResetBet leaves the total, which runs
 * on until ResetProfile. Neither reset touches the cards or the stack.
 */
#include "table/Player.h"

#include <algorithm>
#include <utility>

#include "table/HandRanking.h"

namespace Poker::Core {

Player::Player(int seatId, int amount, bool isAI, std::string name, int avatar, std::string ugsID)
    : playerName(std::move(name)),
      avatarId(avatar),
      ugsId(std::move(ugsID)),
      _seatId(seatId),
      _handAmount(amount),
      _isAI(isAI) {
  if (isAI) _aiBehaviourType = DrawBehaviour();
}

Player::BetResult Player::Bet(int value, int round) {
  // With a stack of 50, a value of 80 puts in 50 and is an all-in.
  const int putIn = std::min(value, _handAmount);
  _handAmount -= putIn;
  _betAmount += putIn;
  _totalBetSoFar += putIn;
  if (_handAmount == 0) {
    _hasGoneAllIn = true;
    _allInRound = round;
    // Counts chips bet earlier in the round too: 20 before and 50 now make 70.
    _totalAllInAmt = _betAmount;
  }
  return {_handAmount, _betAmount, putIn, _hasGoneAllIn};
}

void Player::TakeOverBet(const Player& departed) {
  // Replaces the seat's own bet; its stack and hand total stay.
  _betAmount = departed._betAmount;
  _totalAllInAmt = departed._totalAllInAmt;
}

void Player::ResetBet() {
  _betAmount = 0;
  DidntPlayTheRound();
}

void Player::ResetProfile() {
  _betAmount = 0;
  _hasFolded = false;
  _hasGoneAllIn = false;
  _allInRound = 0;
  _totalBetSoFar = 0;
}

void Player::AddCard(int id) {
  // Room for an Omaha hand at the first card, where growing one card at a time allocated for each of them.
  constexpr std::size_t kMostHoleCards = 4;
  if (_cardsInHand.empty()) _cardsInHand.reserve(kMostHoleCards);
  if (std::ranges::find(_cardsInHand, id) == _cardsInHand.end()) _cardsInHand.push_back(id);
}

void Player::CacheLastBestHand(Hand hand) { playerHand = std::move(hand); }

void Player::MarkAsLeft() {
  completelyLeftTheGame = true;
  _active = false;
}

void Player::DetermineConfidenceWithHandCards(Odds::OddsCalculator& odds, std::span<const int> communityCards) {
  // `first` must not ask for more cards than there are.
  const auto firstTwo = std::span(_cardsInHand).first(std::min<std::size_t>(_cardsInHand.size(), 2));
  _confidenceInHand = DetermineConfidence(odds, firstTwo, communityCards);
}

}  // namespace Poker::Core
