// How likely each final hand class is, given some of the seven cards of a Hold'em hand. With all seven known the answer
// is exact, and with none it is a fixed table; otherwise worker threads complete the hand at random and count.
// One thread at a time may use a calculator.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "table/odds/Card.h"

namespace Poker::Odds {

// Percentages, indexed by PokerHand.
using Probabilities = std::array<float, kPokerHandCount>;

class OddsCalculator {
 public:
  static constexpr int NUM_WORKERS = 8;

  // Fills `cards` up to seven with unknown cards, and returns when the answer is complete. Throws std::invalid_argument
  // for more than seven cards, or when simulating is needed and `simulationsToRun` leaves a worker with nothing to do.
  Probabilities RunSimulations(std::vector<Card>& cards, int simulationsToRun);

  static Probabilities GetDefaultProbabilities();
  static int FindNumberOfUnknownCards(std::span<const Card> cards);

  // Both describe the last answer that was not exact.
  bool UsingLookupTable() const { return _simulationsRan == kLookedUp; }
  int SimulationsRan() const { return UsingLookupTable() ? 0 : _simulationsRan; }

 private:
  static constexpr int kLookedUp = -1;

  int _simulationsRan = 0;
};

}  // namespace Poker::Odds
