/*
 * Draws the symbols of a spin and works out what they pay. `Draw` first settles how many symbols
 * are alike, then picks symbols that fit and passes them to `Score`, which derives the class and
 * the reward from the symbols alone. `Rewards` runs every combination through `Score` too, so the
 * advertised ranges follow any change of prices or bonuses. The two text methods only describe an
 * outcome that has already been scored.
 */
#include "minigames/slots/Paytable.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <optional>

#include "minigames/MiniGameParts.h"
#include "platform/runtime/Random.h"

namespace Poker {
namespace {

using Symbols = std::array<int, kReelCount>;

// Each symbol is ranked by a name drawn with replacement. Ties keep the list's order, which slightly favours the cheap
// symbols.
Symbols DrawAllDifferent(const std::array<std::string, kSymbolCount>& names, Random& random) {
  std::array<std::string_view, kSymbolCount> keys;
  for (std::string_view& key : keys) key = names[random.Next(kSymbolCount)];
  std::array<int, kSymbolCount> order{};
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&keys](int symbol) { return keys[symbol]; });
  // `order` holds each symbol once, so its first three always differ, even where the drawn names
  // are equal.
  return {order[0], order[1], order[2]};
}

// Starts with three alike and redraws one reel until it differs, so exactly two match.
Symbols DrawPair(Random& random) {
  const int oddReel = random.Next(kReelCount);
  const int paired = random.Next(kSymbolCount);
  Symbols symbols{paired, paired, paired};
  while (symbols[oddReel] == paired) symbols[oddReel] = random.Next(kSymbolCount);
  return symbols;
}

std::string ListPrices(const Paytable& paytable, const Symbols& symbols, std::string_view after) {
  std::string text;
  for (const int symbol : symbols) {
    text += fmt::format("{}({}){}", paytable.iconNames[symbol], paytable.itemsPriceList[symbol], after);
  }
  return text;
}

// The id is also 0 when there is no three of a kind, which cannot be mistaken for the jackpot
// because that symbol is the last index.
bool IsJackpot(const rws& outcome) { return outcome.possible3MatchingItemId == Paytable::kJackpotSymbol; }

int BonusOf(const Paytable& paytable, const rws& outcome) {
  if (outcome.identicalItemCount == Paytable::kPair) return paytable.bonusValueFor1x2Pair;
  return outcome.identicalItemCount == Paytable::kThreeOfAKind ? paytable.bonusValueFor1x3Pair : 0;
}

}  // namespace

rws Paytable::Draw(Random& random) const {
  // The upper bound is exclusive, hence the + 1.
  const int identicalItemCount = random.Next(kAllDifferent, kThreeOfAKind + 1);
  if (identicalItemCount == kAllDifferent) return Score(DrawAllDifferent(iconNames, random));
  if (identicalItemCount == kPair) return Score(DrawPair(random));
  // The default weights add up to 100 and the jackpot's is 1, so it comes in one of 100 triples,
  // or one of 300 spins.
  const int symbol = Probability(threePairProbsList, random.NextDouble());
  return Score({symbol, symbol, symbol});
}

rws Paytable::Score(const Symbols& symbols) const {
  rws outcome{.ws = symbols};
  int prices = 0;
  for (const int symbol : symbols) {
    // `at` throws on a symbol outside the list.
    prices += itemsPriceList.at(symbol);
    // Symbols 3, 8, 3 count 2, 1, 2, so the greatest makes a pair. It pays 20 + 50 + 20 + 100 =
    // 190 by default.
    const auto alike = static_cast<int>(std::ranges::count(symbols, symbol));
    outcome.identicalItemCount = std::max(outcome.identicalItemCount, alike);
  }
  if (outcome.identicalItemCount == kThreeOfAKind) outcome.possible3MatchingItemId = symbols.front();
  outcome.reward = IsJackpot(outcome) ? jackPotReward : prices + BonusOf(*this, outcome);
  return outcome;
}

RewardRange Paytable::Rewards(int identicalItemCount) const {
  std::optional<RewardRange> range;
  for (int first = 0; first < kSymbolCount; ++first) {
    for (int second = 0; second < kSymbolCount; ++second) {
      for (int third = 0; third < kSymbolCount; ++third) {
        const rws outcome = Score({first, second, third});
        if (outcome.identicalItemCount != identicalItemCount || IsJackpot(outcome)) continue;
        if (!range) range = RewardRange{outcome.reward, outcome.reward};
        range->least = std::min(range->least, outcome.reward);
        range->most = std::max(range->most, outcome.reward);
      }
    }
  }
  // A count that no outcome has, such as 0 or 4, gives a range of zeros.
  return range.value_or(RewardRange{});
}

std::string Paytable::Describe(const rws& outcome) const { return ListPrices(*this, outcome.ws, ", "); }

std::string Paytable::Breakdown(const rws& outcome) const {
  if (IsJackpot(outcome)) return fmt::format("You won JackPot!!\n({} coins)", jackPotReward);
  const int bonus = BonusOf(*this, outcome);
  return fmt::format("Reward Breakdown: You won {} coins: {}{}", outcome.reward, ListPrices(*this, outcome.ws, " + "),
                     bonus > 0 ? fmt::format("{} as Reward", bonus) : "");
}

}  // namespace Poker
