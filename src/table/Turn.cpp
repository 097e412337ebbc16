#include "table/Turn.h"

#include "table/Player.h"

namespace Poker::Core {

bool TurnOptions::Offers(GameUtils::ActionStates action, int raiseAmount) const {
  using enum GameUtils::ActionStates;
  switch (action) {
    case Call:
      return canCall;
    case Check:
      return canCheck;
    case Raise:
      return raiseAmount == 0 ? canCall : canRaise && raiseAmount >= minBet && raiseAmount <= maxBet;
    case Fold:
      return true;
    case AllIn:
      return canAllIn || canRaise;
    case None:
      break;
  }
  return false;
}

TurnOptions OptionsFor(const Player& seat, const BetLevels& levels, int bigBlind) {
  const int highestBet = levels.currentHighestBet;
  const bool somebodyBet = highestBet > 0;
  const int betToMatch = somebodyBet ? highestBet : bigBlind;
  const int callLevel = levels.CallLevel();
  const int lastRaise = levels.currentRaisedAmount - levels.previousRaisedAmount;
  const int allItHas = seat.handAmount() + seat.betAmount();

  TurnOptions turn{.seatId = seat.seatId(), .minBet = betToMatch + lastRaise, .maxBet = allItHas};
  if (GameUtils::IsFoldOrAllIn()) {
    turn.canAllIn = true;
    turn.callAmount = seat.handAmount();
    return turn;
  }

  // The big blind's option, or a small blind that the big blind could not match.
  const bool owesNothing = somebodyBet && seat.betAmount() == callLevel;
  // A call that takes the last chip is offered to a person as an all-in.
  const bool affordsCall = allItHas > callLevel || (allItHas == callLevel && seat.isAI());

  turn.canCheck = !somebodyBet || owesNothing;
  turn.canCall = !turn.canCheck && affordsCall;
  turn.canRaise = allItHas > turn.minBet && seat.mayRaise();
  // One that may not raise goes all-in only to call with all it has.
  turn.canAllIn = seat.mayRaise() ? !turn.canRaise : allItHas <= callLevel;
  turn.callAmount = allItHas < callLevel ? seat.handAmount() : (somebodyBet ? callLevel : bigBlind) - seat.betAmount();
  return turn;
}

}  // namespace Poker::Core
