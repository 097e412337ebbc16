// The slot machine's odds and prices: what a spin draws and what it pays. Every spin pays something.
#pragma once

#include <array>
#include <string>

namespace Poker {

class Random;

inline constexpr int kReelCount = 3;
inline constexpr int kSymbolCount = 9;

// The outcome of a spin.
struct rws {
  std::array<int, kReelCount> ws{};  // The symbol of each reel.
  int identicalItemCount = 0;        // 1 for three different symbols, 2 for a pair, 3 for three of a kind.
  int possible3MatchingItemId = 0;   // The symbol of a three of a kind, else 0.
  int reward = 0;

  bool operator==(const rws&) const = default;
};

// The least and the most that one class of outcome pays.
struct RewardRange {
  int least = 0;
  int most = 0;
};

// A symbol is its index in these lists. The last is the jackpot symbol, whatever its name.
struct Paytable {
  static constexpr int kJackpotSymbol = kSymbolCount - 1;
  // The classes of outcome, by how many reels show the same symbol.
  static constexpr int kAllDifferent = 1;
  static constexpr int kPair = 2;
  static constexpr int kThreeOfAKind = 3;

  // Three different symbols, a pair and three of a kind are equally likely.
  rws Draw(Random& random) const;
  // What these symbols pay.
  rws Score(const std::array<int, kReelCount>& symbols) const;
  // What the outcomes with that many alike symbols pay, the jackpot aside: the prices are part of it.
  RewardRange Rewards(int identicalItemCount) const;

  // For the developer log: the symbols with their prices, and the sum that makes the reward.
  std::string Describe(const rws& outcome) const;
  std::string Breakdown(const rws& outcome) const;

  std::array<std::string, kSymbolCount> iconNames{"a",       "bar",    "heart", "cherry", "club",
                                                  "diamond", "doller", "spade", "seven"};
  std::array<int, kSymbolCount> itemsPriceList{5, 10, 15, 20, 25, 30, 35, 40, 50};
  std::array<float, kSymbolCount> threePairProbsList{20, 19, 16, 13, 10, 8, 7, 6, 1};
  int bonusValueFor1x2Pair = 100;
  int bonusValueFor1x3Pair = 200;
  int jackPotReward = 1000;  // The whole reward: no prices are added to it.
};

}  // namespace Poker
