// The records that a table hands out. Their field names and order are those of their JSON (GameJson.h). `Game` offers
// them as nested names too: `Game::Pot`, `Game::GameData`.
#pragma once

#include <vector>

#include "foundation/GameUtils.h"
#include "table/GameEvent.h"

namespace Poker::Core {

enum class GameplayState {
  PreGame = 0,
  Distribution = 1,  // The button, the blinds and the deal.
  OngoingGame = 2,
  PostGame = 3,  // Betting is over.
  SuspendedTable = 4,
  CountingDown = 5,
};

struct Pot {
  int id = 0;
  std::vector<int> eligibilePlayerIds{};  // The seats that can win it.
  int amount = 0;

  bool operator==(const Pot&) const = default;
};

// The closed pots of a hand, the main pot first.
struct PotsHolder {
  std::vector<Pot> pots{};

  bool operator==(const PotsHolder&) const = default;
};

struct HandData {
  int seatId = 0;
  int handType = 0;  // A hand code.

  bool operator==(const HandData&) const = default;
};

// What each seat holds with the board shown so far.
struct BestPossibleHands {
  std::vector<HandData> handTypes{};

  bool operator==(const BestPossibleHands&) const = default;
};

// A seat's stack at the end of a hand.
struct FinalStack {
  int seatId = 0;
  int handAmount = 0;

  bool operator==(const FinalStack&) const = default;
};

// A snapshot of the hand in play, for a client that joins late or comes back.
struct GameData {
  std::vector<int> cCards{};  // The board shown so far.
  int currentBid = 0;         // The highest bet of this round.
  int potAmount = 0;          // The open pot, without the bets of this round.
  int dealerId = kNoSeat;
  int smallBlindId = kNoSeat;
  int bigBlindId = kNoSeat;
  int currentPlayerId = kNoSeat;
  std::vector<GameUtils::PlayerState> playerStates{};
  bool canCall = false;
  bool canRaise = false;
  bool canCheck = false;
  bool canAllIn = false;
  int maxHandRaise = 0;
  int minHandRaise = 0;
  GameplayState gameplayState = GameplayState::PreGame;
  PotsHolder potsHolder{};

  bool operator==(const GameData&) const = default;
};

}  // namespace Poker::Core
