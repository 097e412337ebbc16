// How fast the table ranks hands and plays them, on one thread. Rates are per second of processor time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Random.h"
#include "table/Game.h"
#include "table/HandRanking.h"

namespace Poker::Core {
namespace {

benchmark::Counter PerSecond(std::size_t perIteration) {
  return {static_cast<double>(perIteration), benchmark::Counter::kIsIterationInvariantRate};
}

void RankSevenCards(benchmark::State& state) {
  // Too many for the branch predictor to learn by heart.
  std::vector<std::array<Card, 7>> hands(1 << 16);
  Random::SeedAll(1);
  Deck deck;
  for (auto& hand : hands) {
    deck.ShuffleDeck();
    std::ranges::generate(hand, [&deck, position = 0]() mutable { return deck[position++]; });
  }

  for ([[maybe_unused]] auto iteration : state) {
    for (const auto& hand : hands) benchmark::DoNotOptimize(CalculateSequence(hand));
  }
  state.counters["rank7_per_s"] = PerSecond(hands.size());
}
BENCHMARK(RankSevenCards)->MinTime(2);

// From one button to the next, with every row, pause and timer tick that a real table has.
void PlayHoldEmHands(benchmark::State& state) {
  constexpr int kSeats = 6;
  Random::SeedAll(1);
  GameUtils::tableRule = {.selectedRuleMode = RuleMode::TexasHoldEm, .buyIn = 500, .smallBlind = 5};

  bool nextHandBegan = false;
  Game game([&](const GameEventRow& row) { nextHandBegan |= row.eventType == GameEvent::AssignDealer; },
            GameUtils::tableRule.smallBlind, kSeats);
  std::vector<PlayerDetail> seats;
  for (int id = 0; id < kSeats; ++id) {
    seats.push_back({.seatId = id, .amount = GameUtils::tableRule.buyIn, .isAI = true, .isActive = true});
  }
  game.InitTable(seats);
  game.InitGame();

  for ([[maybe_unused]] auto iteration : state) {
    for (nextHandBegan = false; !nextHandBegan;) FrameLoop::Step(FrameLoop::NextFrameLength(1min));
  }
  state.counters["hands_per_s"] = PerSecond(1);
}
BENCHMARK(PlayHoldEmHands)->MinTime(2);

}  // namespace
}  // namespace Poker::Core
