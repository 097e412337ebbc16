#include "table/odds/Card.h"

#include <array>

namespace Poker::Odds {

std::string Card::ToString() const {
  // An unknown card has rank 0, which has no name.
  static constexpr std::array kRankNames{"0",     "Ace",   "Two",  "Three", "Four", "Five",  "Six",
                                         "Seven", "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
  static constexpr std::array kSuitNames{"Spades", "Clubs", "Hearts", "Diamonds"};
  return std::string(kRankNames.at(static_cast<int>(Rank))) + " of " + kSuitNames.at(static_cast<int>(Suit));
}

}  // namespace Poker::Odds
