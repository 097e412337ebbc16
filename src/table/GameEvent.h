// What a table reports. Every change is one row of the same shape, which travels unchanged from a table server to its
// clients, so the codes never change.
#pragma once

#include <string>

#include "foundation/EnumNames.h"

namespace Poker::Core {

inline constexpr int kNoSeat = -1;
inline constexpr int kNoCard = -1;

// "The bet" below stands for `playerId`, the coins moved in `amount`, and the stack and bet before and after.
enum class GameEvent {
  AssignLocalSeat = 0,  // playerId. Not raised by the engine.
  AssignDealer = 1,     // playerId
  AddToHand = 2,        // playerId, cardId; amount: the hand code of the hole cards so far
  SmallBlind = 3,       // the bet
  BigBlind = 4,         // the bet
  // playerId; amount: coins to call; oldHandAmount, newHandAmount: lowest and highest total of a raise;
  // newBetAmount: the seat's bet; the three flags
  SetTurn = 5,
  Call = 6,      // the bet
  Check = 7,     // playerId
  Fold = 8,      // playerId
  Raise = 9,     // the bet
  EndTurn = 10,  // playerId; canCheck: the timer ran out
  // amount: the big blind; oldHandAmount, newHandAmount: the open pot before and after; splitPot: PotsHolder or empty
  FinishedRound = 11,
  OpenCommunityCard = 12,  // cardId; splitPot: BestPossibleHands with the last card of a street, else empty
  // playerId, amount, the stack before and after; canCheck: this is the hand's last pot; splitPot: the hand code. A pot
  // that every seat able to win it has given up goes back to the seats that put chips in, one such row each, with an
  // empty splitPot; so do the bets of a suspended table.
  DeclareWinners = 13,
  GameOver = 14,  // splitPot: the final stacks
  NewGame = 15,
  OutOfFunds = 16,        // playerId
  AddFunds = 17,          // playerId, amount, the stack before and after; canCheck: the seat is active
  NewGameCountDown = 18,  // amount: seconds left
  LeftGame = 19,          // playerId; splitPot: the account
  HiLoOpenCard = 20,      // cardId
  HiLoRightGuess = 21,
  HiLoWrongGuess = 22,
  HiLoFinished = 23,  // Not raised by the engine.
  SitAndGoRedistributeFunds = 24,
  SitAndGoComplete = 25,
  TableWinner = 26,       // playerId or kNoSeat; cardId: the number of seats; amount: the Sit-and-Go's entrants
  AssignRemoteSeat = 27,  // Not raised by the engine.
  RefreshPlayerList = 28,
  AllIn = 29,                     // the bet
  Timeout = 30,                   // playerId: its time is about to run out
  AutomaticallyAdjustFunds = 31,  // playerId; amount: coins short of the buy-in
  RestartGame = 32,               // Chips were added to a suspended table.
};

constexpr auto NamedValues(GameEvent) {
  return NamedFromZero<GameEvent>("AssignLocalSeat", "AssignDealer", "AddToHand", "SmallBlind", "BigBlind", "SetTurn",
                                  "Call", "Check", "Fold", "Raise", "EndTurn", "FinishedRound", "OpenCommunityCard",
                                  "DeclareWinners", "GameOver", "NewGame", "OutOfFunds", "AddFunds", "NewGameCountDown",
                                  "LeftGame", "HiLoOpenCard", "HiLoRightGuess", "HiLoWrongGuess", "HiLoFinished",
                                  "SitAndGoRedistributeFunds", "SitAndGoComplete", "TableWinner", "AssignRemoteSeat",
                                  "RefreshPlayerList", "AllIn", "Timeout", "AutomaticallyAdjustFunds", "RestartGame");
}

// A value that the event does not carry keeps its default.
struct GameEventRow {
  GameEvent eventType = GameEvent::AssignLocalSeat;
  int playerId = kNoSeat;
  int cardId = kNoCard;
  int amount = -1;
  int oldHandAmount = -1;
  int newHandAmount = -1;
  int oldBetAmount = -1;
  int newBetAmount = -1;
  bool canCheck = false;
  bool canRaise = false;
  bool canCall = false;
  std::string splitPot{};  // GameJson.h reads the records that travel here.

  bool operator==(const GameEventRow&) const = default;
};

}  // namespace Poker::Core
