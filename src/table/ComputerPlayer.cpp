#include "table/ComputerPlayer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/runtime/Random.h"
#include "table/HandRanking.h"
#include "table/HandStrength.h"
#include "table/Player.h"
#include "table/odds/OddsCalculator.h"

namespace Poker::Core {
namespace {

using Action = GameUtils::ActionStates;
using enum BehaviourType;

constexpr int kBehaviourCount = 4;
constexpr int kConfidenceCount = 3;
constexpr int kSimulations = 100;

Odds::Rank GetRank(int rank) {
  return rank >= Card::kTwo && rank <= Card::kKing ? static_cast<Odds::Rank>(rank + 2) : Odds::Rank::Ace;
}

Odds::Suit GetSuit(int suit) {
  switch (suit) {
    case Card::kSpade:
      return Odds::Suit::Spades;
    case Card::kDiamond:
      return Odds::Suit::Diamonds;
    case Card::kClub:
      return Odds::Suit::Clubs;
    default:
      return Odds::Suit::Hearts;
  }
}

struct Situation {
  const TurnOptions& turn;
  int stack;
  int round;
};

// Before the turn card a raise risks an eighth, then a sixth of the stack on top of the minimum; later, all of it.
int DrawRaise(const Situation& now) {
  const int minBet = now.turn.minBet;
  const int ceiling = now.round < kTurn ? minBet + now.stack / (8 - 2 * now.round) : now.stack;
  const int drawn = ceiling > minBet ? Random::Shared().Next(minBet, ceiling) : minBet;
  return std::clamp(RoundToClosestMultipleOf5(drawn), minBet, now.turn.maxBet);
}

Decision CallFirst(const Situation& now) {
  if (now.turn.canCall) return {Action::Call};
  return {now.turn.canCheck ? Action::Check : Action::Fold};
}

Decision CheckFirst(const Situation& now) { return now.turn.canCheck ? Decision{Action::Check} : CallFirst(now); }

// Gives up from the turn card on, even when a check is free.
Decision Careful(const Situation& now) { return now.round >= kTurn ? Decision{Action::Fold} : CallFirst(now); }

// Raises or calls eight times out of eleven; otherwise puts in nothing.
Decision Aggressive(const Situation& now) {
  if (Random::Shared().Next(0, 11) >= 8) return {now.turn.canCheck ? Action::Check : Action::Fold};
  if (now.turn.canRaise && GameUtils::IsWithRoundLimits(now.turn.minBet, now.round)) {
    return {Action::Raise, DrawRaise(now)};
  }
  return CallFirst(now);
}

// Aggressive, but calls rather than folds before the turn card.
Decision Stubborn(const Situation& now) {
  const Decision decision = Aggressive(now);
  return decision.action == Action::Fold ? Careful(now) : decision;
}

struct Reaction {
  BehaviourType becomes;
  Decision (*play)(const Situation&);
};

// clang-format off
constexpr Reaction kReactions[kBehaviourCount][kConfidenceCount] = {
    //              High                 Mid                   Low
    /* Risky   */ {{Risky, Aggressive}, {Risky, Stubborn},    {Risky, CheckFirst}},
    /* Neutral */ {{Risky, Aggressive}, {Neutral, CallFirst}, {Neutral, CallFirst}},
    /* Safe    */ {{Risky, Aggressive}, {Neutral, CallFirst}, {Safe, Careful}},
    /* Steady  */ {{Steady, Stubborn},  {Steady, CallFirst},  {Steady, Careful}},
};
// clang-format on

// What the odds calculator answers for seven known cards, whose percentages are all 100 or 0: the likeliest class is
// then the class itself.
ConfidenceInHand ConfidenceOfCode(int code) {
  if (code <= kTwoPair) return ConfidenceInHand::High;
  return code == kPair ? ConfidenceInHand::Mid : ConfidenceInHand::Low;
}

// Seven distinct cards of the deck as one set, or nothing. Every computer turn has them, as the computer players see
// the whole board.
std::optional<CardSet> SevenDistinctCards(std::span<const int> holeIds, std::span<const int> boardIds) {
  // Each card's bit at hand, rather than worked out from its suit and rank on every turn.
  static constexpr auto kBits = [] {
    std::array<CardSet, kDeckSize> bits{};
    for (int id = 0; id < kDeckSize; ++id) bits[id] = CardBit(Card::FromId(id));
    return bits;
  }();
  if (holeIds.size() + boardIds.size() != 7) return std::nullopt;
  CardSet set = 0;
  const auto add = [&set](int id) {
    if (static_cast<unsigned>(id) >= kDeckSize || (set & kBits[id]) != 0) return false;
    set |= kBits[id];
    return true;
  };
  if (!std::ranges::all_of(holeIds, add) || !std::ranges::all_of(boardIds, add)) return std::nullopt;
  return set;
}

}  // namespace

BehaviourType DrawBehaviour() { return static_cast<BehaviourType>(Random::Shared().Next(0, kBehaviourCount)); }

ConfidenceInHand DetermineConfidence(Odds::OddsCalculator& odds, std::span<const Card> cards) {
  // Every computer turn asks, so the list is kept for the next one rather than allocated anew.
  thread_local std::vector<Odds::Card> known;
  known.clear();
  for (const Card& card : cards) known.emplace_back(GetRank(card.rank), GetSuit(card.suit));
  const Odds::Probabilities percent = odds.RunSimulations(known, kSimulations);

  const auto likeliestFrom = [&percent](Odds::PokerHand worst) {
    return *std::max_element(percent.begin() + static_cast<int>(worst), percent.end());
  };
  const float twoPairOrBetter = likeliestFrom(Odds::PokerHand::TwoPair);
  const float pairOrBetter = likeliestFrom(Odds::PokerHand::Pair);

  if (twoPairOrBetter >= 50) return ConfidenceInHand::High;
  if (pairOrBetter >= 50) return ConfidenceInHand::Mid;
  if (twoPairOrBetter >= 25) return ConfidenceInHand::High;
  return pairOrBetter >= 5 ? ConfidenceInHand::Mid : ConfidenceInHand::Low;
}

ConfidenceInHand DetermineConfidence(Odds::OddsCalculator& odds, std::span<const int> holeIds,
                                     std::span<const int> boardIds) {
  // Ranking the set at once spares the odds calculator's lists and card conversions on every computer turn.
  if (const auto set = SevenDistinctCards(holeIds, boardIds)) return ConfidenceOfCode(CodeOf(*set));
  return DetermineConfidence(odds, CardsOf(holeIds, boardIds));
}

Decision Decide(Player& seat, const TurnOptions& turn, int round) {
  const Reaction& reaction = kReactions[static_cast<int>(seat.behaviour())][static_cast<int>(seat.confidence())];
  seat.ChangeBehaviour(reaction.becomes);
  return reaction.play({turn, seat.handAmount(), round});
}

}  // namespace Poker::Core
