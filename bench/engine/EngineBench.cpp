// How fast the table ranks hands and plays them, on one thread. Rates are per second of processor time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Random.h"
#include "table/ComputerPlayer.h"
#include "table/Game.h"
#include "table/HandRanking.h"
#include "table/odds/OddsCalculator.h"

namespace Poker::Core {
namespace {

benchmark::Counter PerSecond(std::size_t perIteration) {
  return {static_cast<double>(perIteration), benchmark::Counter::kIsIterationInvariantRate};
}

// Random deals: too many for the branch predictor to learn by heart, and few enough to stay in the processor's cache
// as the cards of a table do. Streamed from memory, the figures would measure the memory of the machine instead.
template <std::size_t kCards>
std::vector<std::array<int, kCards>> DealHands() {
  std::vector<std::array<int, kCards>> hands(1 << 14);
  Random::SeedAll(1);
  Deck deck;
  for (auto& hand : hands) {
    deck.ShuffleDeck();
    std::ranges::generate(hand, [&deck, position = 0]() mutable { return deck[position++].id; });
  }
  return hands;
}

template <std::size_t kCards>
std::vector<std::array<Card, kCards>> DealCards() {
  std::vector<std::array<Card, kCards>> hands;
  for (const auto& ids : DealHands<kCards>()) {
    hands.emplace_back();
    std::ranges::transform(ids, hands.back().begin(), Card::FromId);
  }
  return hands;
}

// Ranks every hand in turn, and gives the hands per second as `figure`.
void RankEach(benchmark::State& state, const auto& hands, const char* figure, auto rank) {
  for ([[maybe_unused]] auto iteration : state) {
    for (const auto& hand : hands) benchmark::DoNotOptimize(rank(hand));
  }
  state.counters[figure] = PerSecond(hands.size());
}

// The code of a seat's two hole cards and a board of five, by identifier: the best hands at the river, and a snapshot.
void CodeSevenIds(benchmark::State& state) {
  RankEach(state, DealHands<7>(), "code7_of_ids_per_s", [](const auto& hand) {
    return CalculateSequence(std::span(hand).first(2), std::span(hand).last(kBoardSize));
  });
}
BENCHMARK(CodeSevenIds)->MinTime(2);

// The same on the flop and the turn, with a board of three and of four in turn.
void CodeSoFar(benchmark::State& state) {
  std::vector<std::array<int, 7>> hands = DealHands<7>();
  for (std::size_t i = 0; i < hands.size(); ++i) hands[i][6] = i % 2 == 0 ? -1 : hands[i][6];
  RankEach(state, hands, "code_so_far_per_s", [](const auto& hand) {
    const std::span<const int> board = std::span(hand).subspan(2, hand[6] < 0 ? 3 : 4);
    return CalculateSequence(std::span(hand).first(2), board);
  });
}
BENCHMARK(CodeSoFar)->MinTime(2);

// A computer player's judgement of its hand, which sees the whole board: from seven identifiers to its confidence.
void JudgeSevenIds(benchmark::State& state) {
  Odds::OddsCalculator odds;
  RankEach(state, DealHands<7>(), "computer_code7_per_s", [&odds](const auto& hand) {
    return DetermineConfidence(odds, std::span(hand).first(2), std::span(hand).last(kBoardSize));
  });
}
BENCHMARK(JudgeSevenIds)->MinTime(2);

// What the showdown does for a Hold'em seat: from card identifiers to the code and the chosen cards.
void ShowSevenCards(benchmark::State& state) {
  RankEach(state, DealHands<7>(), "showdown7_per_s",
           [](const auto& hand) { return CalculateHand(std::span(hand).first(2), std::span(hand).last(kBoardSize)); });
}
BENCHMARK(ShowSevenCards)->MinTime(2);

// An Omaha seat at the showdown: the best of two of four hole cards and three of five board cards, with its cards.
void ShowOmahaHands(benchmark::State& state) {
  RankEach(state, DealCards<9>(), "omaha_best_per_s", [](const auto& hand) {
    return GetBestPossibleHand(std::span(hand).first(4), std::span(hand).last(kBoardSize));
  });
}
BENCHMARK(ShowOmahaHands)->MinTime(2);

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
