// What the seat to act may do, given how the betting stands.
#pragma once

#include "foundation/GameUtils.h"
#include "table/GameEvent.h"

namespace Poker::Core {

class Player;

enum BettingRound : int { kPreFlop, kFlop, kTurn, kRiver, kShowdown };

// How a betting round stands. All amounts are total bets of that round.
struct BetLevels {
  int currentHighestBet = 0;
  // The last two levels set by the blinds or a raise. The next raise must be at least as large as their difference.
  int previousRaisedAmount = 0;
  int currentRaisedAmount = 0;
  // An all-in below the big blind opened the round: the bet stands at the big blind, which a raise builds on, but a
  // call need only match the largest all-in below it. 0 otherwise.
  int shortOpening = 0;

  // The total bet that a call comes to.
  int CallLevel() const { return shortOpening > 0 ? shortOpening : currentHighestBet; }
  void RaiseTo(int total) { *this = {total, currentRaisedAmount, total}; }
};

struct TurnOptions {
  int seatId = kNoSeat;
  bool canCheck = false;
  bool canCall = false;
  bool canRaise = false;
  bool canAllIn = false;  // The seat cannot raise without its whole stack, so going all-in is offered instead.
  int callAmount = 0;
  int minBet = 0;  // The bounds of a raise, as total bets of the round.
  int maxBet = 0;

  // Whether the turn allows that action. `raiseAmount` is a raise's new total bet, 0 meaning a call as in
  // Game::OnRaise. A fold is always allowed, and an all-in wherever a raise is.
  bool Offers(GameUtils::ActionStates action, int raiseAmount = 0) const;

  bool operator==(const TurnOptions&) const = default;
};

TurnOptions OptionsFor(const Player& seat, const BetLevels& levels, int bigBlind);

}  // namespace Poker::Core
