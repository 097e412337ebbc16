// A table on the stepped clock whose rows are recorded, with shorthand for seating it and playing a hand.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "support/RuntimeTest.h"
#include "table/Game.h"

namespace Poker::Core {

class TableTest : public Testing::RuntimeTest {
 protected:
  static constexpr int kBuyIn = 500;

  TableTest();
  ~TableTest() override;

  // People named "P0", "P1"... with the accounts "id0", "id1"...
  static std::vector<PlayerDetail> People(const std::vector<int>& stacks);

  // A new offline table with blinds of 5 and 10. An empty `deck` is shuffled.
  void Open(RuleMode rule, std::string_view deck = {});
  // Seats the table, with these very stacks even in a Sit-and-Go, and starts a hand in which seat 0 deals.
  void Deal(const std::vector<PlayerDetail>& seats);
  void Deal(RuleMode rule, const std::vector<int>& stacks, std::string_view deck = {});

  // Takes one turn for each word: "check", "call", "fold", "allin", or the total of a raise.
  void Play(const std::string& actions);
  TurnOptions AwaitTurn();
  // Lets time pass until the next row of that kind, and returns it.
  GameEventRow Await(GameEvent eventType);

  std::vector<GameEventRow> RowsOf(GameEvent eventType) const;
  // The rows of one kind as text: "Call seat=0 amount=5 stack=495>490 bet=5>10".
  std::vector<std::string> Described(GameEvent eventType) const;
  std::vector<int> Stacks() const;

  std::unique_ptr<Game> game;
  std::vector<GameEventRow> rows;
  std::vector<std::string> timeline;  // Every row as text, after its milliseconds since the table opened.
  Game::EventCallbacks onRow;         // Called after a row is recorded.
};

}  // namespace Poker::Core
