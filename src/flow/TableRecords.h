// The values that the longer table events carry to the screens. A `playerId` is always a seat.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Poker {

// Who sits at a seat.
struct SeatAssignment {
  int playerId = 0;
  int relativeLocalSeatId = 0;  // The seat's place on screen.
  bool isLocalPlayer = false;
  std::string playerName{};
  int avatarId = 0;
  int handAmount = 0;
  std::string ugsID{};
  bool active = true;

  bool operator==(const SeatAssignment&) const = default;
};

// A blind, call, raise or all-in: `amount` coins moved from the seat's stack ("hand") into its bet.
struct PlacedBet {
  int playerId = 0;
  int amount = 0;
  int oldHandAmount = 0;
  int newHandAmount = 0;
  int oldBetAmount = 0;
  int newBetAmount = 0;
};

// A seat's turn and what it may do.
struct OfferedTurn {
  int playerId = 0;
  int amount = 0;         // The coins needed to call.
  int oldHandAmount = 0;  // The lowest total bet of a raise.
  int newHandAmount = 0;  // The highest total bet of a raise.
  bool canCheck = false;
  bool canRaise = false;
  bool canCall = false;
  bool isLocalPlayerTurn = false;
  bool isAllIn = false;  // Staying in the hand takes the whole stack, or any raise would.
};

// Sit-and-Go prizes in the order they were awarded: (place from 0, coins) before the game, (seat, coins) after it.
using PrizeTable = std::vector<std::pair<int, int>>;

}  // namespace Poker
