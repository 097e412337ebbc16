/*
 * Turns a partly known hand into a percentage for each hand class. RunSimulations pads the list to
 * seven cards and picks its path by how many are unknown. On the random path a sorted copy goes to
 * the workers, whose separate tallies are added up and scaled by the number of runs made.
 */
#include "table/odds/OddsCalculator.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "table/odds/PokerHandEvaluator.h"
#include "table/odds/RandomHelper.h"

namespace Poker::Odds {
namespace {

constexpr int kHandCards = 7;
constexpr float kCertain = 100;

using SevenCards = std::array<Card, kHandCards>;
using Tally = std::array<int, kPokerHandCount>;

// Moves the unknown cards to the end, so that every simulation fills the same positions.
SevenCards SortCards(std::span<const Card> cards) {
  // Slots past the copied cards keep their default, which is an unknown card. The input must not
  // exceed seven cards.
  SevenCards sorted;
  std::ranges::copy_if(cards, sorted.begin(), &Card::IsKnown);
  return sorted;
}

// One worker's share of a run.
Tally Simulate(int simulationsToRun, int unknownCards, SevenCards cards) {
  Random& rng = RandomHelper::Instance();
  PokerHandEvaluator evaluator;
  Tally events{};
  for (int run = 0; run < simulationsToRun; ++run) {
    for (auto card = cards.end() - unknownCards; card != cards.end(); ++card) {
      // Redraws until the card differs from those before it. Later slots still hold the previous
      // run's cards, so the search stops short of them.
      do {
        *card = {static_cast<Rank>(rng.Next(kRankCount) + 1), static_cast<Suit>(rng.Next(kSuitCount))};
      } while (std::find(cards.begin(), card, *card) != card);
    }
    ++events[static_cast<int>(evaluator.Evaluate(cards))];
  }
  return events;
}

// Each worker counts on its own, so they share nothing until they are joined.
Tally SimulateOnWorkers(int simulationsEach, int unknownCards, const SevenCards& cards) {
  std::array<Tally, OddsCalculator::NUM_WORKERS> tallies{};
  {
    // The threads join when this block closes, so it must end before the tallies are read.
    std::vector<std::jthread> threads;
    for (Tally& tally : tallies) {
      threads.emplace_back([&] { tally = Simulate(simulationsEach, unknownCards, cards); });
    }
  }
  Tally total{};
  for (const Tally& tally : tallies) std::ranges::transform(total, tally, total.begin(), std::plus{});
  return total;
}

}  // namespace

Probabilities OddsCalculator::RunSimulations(std::vector<Card>& cards, int simulationsToRun) {
  if (cards.size() > kHandCards) throw std::invalid_argument("Too many cards!");
  cards.resize(kHandCards);

  const int unknownCards = FindNumberOfUnknownCards(cards);
  if (unknownCards == kHandCards) {
    _simulationsRan = kLookedUp;
    return GetDefaultProbabilities();
  }

  Probabilities percent{};
  // This path leaves _simulationsRan as the previous answer set it.
  if (unknownCards == 0) {
    percent[static_cast<int>(PokerHandEvaluator().Evaluate(cards))] = kCertain;
    return percent;
  }

  // The division drops the remainder: 1003 requested runs give 125 per worker, so 1000 are run and
  // the percentages are taken of 1000.
  const int simulationsEach = simulationsToRun / NUM_WORKERS;
  if (simulationsEach < 1) throw std::invalid_argument("Too few simulations!");
  const Tally events = SimulateOnWorkers(simulationsEach, unknownCards, SortCards(cards));
  _simulationsRan = simulationsEach * NUM_WORKERS;
  // For example, 250 hits in 1000 runs give 25.
  std::ranges::transform(events, percent.begin(), [this](int count) {
    return static_cast<float>(count) / static_cast<float>(_simulationsRan) * kCertain;
  });
  return percent;
}

Probabilities OddsCalculator::GetDefaultProbabilities() {
  return {17.4F, 43.8F, 23.5F, 4.83F, 4.62F, 3.03F, 2.6F, 0.168F, 0.0279F, 0.0032F};
}

int OddsCalculator::FindNumberOfUnknownCards(std::span<const Card> cards) {
  return static_cast<int>(std::ranges::count(cards, false, &Card::IsKnown));
}

}  // namespace Poker::Odds
