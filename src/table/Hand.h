// An evaluated poker hand.
#pragma once

#include <vector>

#include "table/Card.h"

namespace Poker::Core {

// Lower is better. The codes travel as plain integers in events and snapshots.
enum HandCode : int {
  kNoHand = -1,
  kRoyalFlush,
  kStraightFlush,
  kFourOfAKind,
  kFullHouse,
  kFlush,
  kStraight,
  kThreeOfAKind,
  kTwoPair,
  kPair,
  kHighCard,
};

struct Hand {
  int setType = kHighCard;    // The hand code.
  std::vector<Card> cards{};  // In the order that breaks ties; empty for a hand that was never evaluated.
  bool aceIsLow = false;      // The Ace counts below the Two.
};

struct PlayerHand {
  int id = 0;  // The seat.
  Hand hand{};
};

}  // namespace Poker::Core
