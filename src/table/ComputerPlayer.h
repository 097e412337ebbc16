// How a computer player thinks: it judges its hand, lets that embolden it, and picks one action. It remembers nothing
// else and does not model its opponents.
#pragma once

#include <span>

#include "foundation/GameUtils.h"
#include "table/Card.h"
#include "table/Turn.h"

namespace Poker::Odds {
class OddsCalculator;
}

namespace Poker::Core {

enum class BehaviourType {
  Risky = 0,
  Neutral = 1,
  Safe = 2,
  Steady = 3,  // Plays each hand for what it is worth and never changes.
};

enum class ConfidenceInHand { High = 0, Mid = 1, Low = 2 };

struct Decision {
  GameUtils::ActionStates action = GameUtils::ActionStates::Fold;
  int raiseAmount = 0;  // The new total bet of a raise.
};

BehaviourType DrawBehaviour();

// For up to seven cards. With all seven: High for two pair or better, Mid for a pair, else Low.
ConfidenceInHand DetermineConfidence(Odds::OddsCalculator& odds, std::span<const Card> cards);
// The same for cards given by identifier, as a seat holds them.
ConfidenceInHand DetermineConfidence(Odds::OddsCalculator& odds, std::span<const int> holeIds,
                                     std::span<const int> boardIds);

// Picks the action for a seat that has judged its hand. A good hand may make the seat's behaviour bolder.
Decision Decide(Player& seat, const TurnOptions& turn, int round);

// Rounds toward zero.
constexpr int RoundToClosestMultipleOf5(int input) { return input / 5 * 5; }

}  // namespace Poker::Core
