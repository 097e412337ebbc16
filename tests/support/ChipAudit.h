// Follows a table's rows, hand by hand, and checks from them alone where every chip went. At each GameOver: what the
// seats put in was paid out, but for the odd chips of split pots; nobody won more than the pots that it could win
// held, nor was handed back more than it put in; and every seat that could still bet matched every seat that could
// still win. A hand whose start it did not see is not checked.
#pragma once

#include <cstdint>
#include <vector>

#include "table/GameEvent.h"
#include "table/GameRecords.h"
#include "table/Hand.h"

namespace Poker::Testing {

class ChipAudit {
 public:
  // A seat's part in the hand, by its number.
  struct Seat {
    std::int64_t putIn = 0;
    std::int64_t won = 0;
    std::int64_t handedBack = 0;
    bool isAllIn = false;
    bool isOut = false;  // Folded or left.
    std::vector<int> cards;

    bool IsContending() const { return !isOut && !cards.empty(); }
  };

  void Record(const Core::GameEventRow& row);

  int handsChecked() const { return _handsChecked; }
  // Of the hand so far, or of the one that closed last.
  const std::vector<Seat>& seats() const { return _seats; }
  const std::vector<int>& board() const { return _board; }
  std::int64_t oddChips() const { return _oddChips; }
  Core::Hand HandOf(const Seat& seat) const;

 private:
  Seat& SeatOf(int seatId);
  void Close();
  std::int64_t OddChips() const;
  void ExpectEveryWinMatched() const;

  bool _inHand = false;
  std::vector<Seat> _seats;
  std::vector<int> _board;
  std::vector<Core::Pot> _pots;  // As the last round end showed them.
  std::int64_t _oddChips = 0;
  int _handsChecked = 0;
};

}  // namespace Poker::Testing
