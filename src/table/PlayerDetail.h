// One seat of a seat list: what a table is seated from, and what a table server sends its clients before each hand.
#pragma once

#include <string>

namespace Poker::Core {

struct PlayerDetail {
  int seatId = 0;
  int amount = 0;  // The stack.
  bool isAI = false;
  std::string pName{};
  std::string ugsID{};  // The account; empty for computer players.
  int guestAvatarId = 0;
  bool isActive = false;    // Takes part in the next hand.
  bool fakePlayer = false;  // A computer player that fills a seat of an online table.

  std::string ToString() const;
  bool operator==(const PlayerDetail&) const = default;
};

}  // namespace Poker::Core
