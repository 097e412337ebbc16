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

TurnOptions OptionsFor(const Player& seat, const BetLevels& levels, int bigBlind, bool postedBigBlind) {
  const int highestBet = levels.currentHighestBet;
  const bool somebodyBet = highestBet > 0;
  const int betToMatch = somebodyBet ? highestBet : bigBlind;
  const int lastRaise = levels.currentRaisedAmount - levels.previousRaisedAmount;
  const int allItHas = seat.handAmount() + seat.betAmount();

  TurnOptions turn{.seatId = seat.seatId(), .minBet = betToMatch + lastRaise, .maxBet = allItHas};
  if (GameUtils::IsFoldOrAllIn()) {
    turn.canAllIn = true;
    turn.callAmount = seat.handAmount();
    return turn;
  }

  const bool hasBigBlindOption = postedBigBlind && seat.betAmount() == highestBet;
  // A call that takes the last chip is offered to a person as an all-in.
  const bool affordsCall = allItHas > highestBet || (allItHas == highestBet && seat.isAI());

  turn.canCheck = !somebodyBet || hasBigBlindOption;
  turn.canCall = !turn.canCheck && affordsCall;
  turn.canRaise = allItHas > turn.minBet;
  turn.canAllIn = !turn.canRaise;
  turn.callAmount = allItHas < highestBet ? seat.handAmount() : betToMatch - seat.betAmount();
  return turn;
}

}  // namespace Poker::Core
