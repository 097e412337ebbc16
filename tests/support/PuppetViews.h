// What a test can see of a phone and of a table server that run in processes of their own.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/GameModes.h"
#include "table/GameRecords.h"

namespace Poker::Testing {

// What a phone does by itself whenever it is offered a turn. It also buys in again when asked, unless it is idle.
enum class PlayStyle {
  Idle,
  Calls,   // Checks or calls, and goes all-in where it can do neither.
  Raises,  // Raises by the least amount on its first turn of a hand, and calls after that.
  Folds,
  GoesAllIn,
};

struct SeatView {
  std::string name{};  // Empty for a free seat.
  int stack = 0;
  std::vector<std::string> cards{};  // The ranks, as printed; on a phone only those of the local player.
  bool isComputer = false;           // Known to the server alone.
  // On a phone: which of "D", "SB", "BB", "turn" and "bet" the seat shows.
  std::vector<std::string> marks{};
};

struct PhoneView {
  std::string text{};  // All that is drawn, covered or not.
  Views screen = Views::MainMenu;
  std::string roomCode{};
  int coins = 0;
  int seat = -1;
  std::vector<SeatView> seats{};  // As the widgets show them, by seat and not by place on the screen.
};

struct TableView {
  RuleMode rule = RuleMode::None;
  bool hasStarted = false;
  int handsPlayed = 0;
  Core::GameplayState phase{};
  int turn = -1;
  std::size_t accounts = 0;  // At the table, whether connected or away.
  std::vector<SeatView> seats{};
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SeatView, name, stack, cards, isComputer, marks)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PhoneView, text, screen, roomCode, coins, seat, seats)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TableView, rule, hasStarted, handsPlayed, phase, turn, accounts, seats)

}  // namespace Poker::Testing
