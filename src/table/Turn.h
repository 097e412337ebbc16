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

// `postedBigBlind`: the seat posted the big blind in this betting round.
TurnOptions OptionsFor(const Player& seat, const BetLevels& levels, int bigBlind, bool postedBigBlind);

}  // namespace Poker::Core
