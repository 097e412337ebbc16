// The prize money of a Sit-and-Go. Every step is in single precision and halves round to even, so that a table server
// and its clients agree to the coin.
#pragma once

namespace Poker::Core {

// Every entrant's chips, whatever the buy-in.
inline constexpr int kSitAndGoStack = 500;
// With any other number of entrants the winner takes all.
inline constexpr int kEntrantsForTwoPrizes = 6;
inline constexpr float kFirstPrizeShare = 0.65F;
inline constexpr float kSecondPrizeShare = 0.35F;

// `coins` * `share`, cut toward zero.
int ShareOf(int coins, float share);

// 125 gives 120 and 135 gives 140.
int RoundToTens(int coins);

}  // namespace Poker::Core
