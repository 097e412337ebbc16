#include "support/ChipAudit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/GameUtils.h"
#include "table/GameJson.h"
#include "table/HandRanking.h"

namespace Poker::Testing {

using enum Core::GameEvent;

// More than a table has, and few enough to keep a wild seat number from taking the memory.
constexpr int kMostSeats = 64;

void ChipAudit::Record(const Core::GameEventRow& row) {
  if (row.eventType == AssignDealer) {
    const int handsChecked = _handsChecked;
    *this = {};
    _handsChecked = handsChecked;
    _inHand = true;
  }
  if (!_inHand) return;

  switch (row.eventType) {
    case OpenCommunityCard:
      return _board.push_back(row.cardId);
    case FinishedRound:
      _pots = Core::ReadPots(row.splitPot).value_or(Core::PotsHolder{}).pots;
      return;
    case GameOver:
      return Close();
    default:
      break;
  }
  if (row.playerId < 0 || row.playerId >= kMostSeats) return;

  Seat& seat = SeatOf(row.playerId);
  switch (row.eventType) {
    case SmallBlind:
    case BigBlind:
    case Call:
    case Raise:
    case AllIn:
      seat.putIn += row.amount;
      seat.isAllIn = row.newHandAmount == 0;
      return;
    case DeclareWinners:
      // A win names the winning hand; chips that nobody could win go back without one.
      (row.splitPot.empty() ? seat.handedBack : seat.won) += row.amount;
      return;
    case AddToHand:
      return seat.cards.push_back(row.cardId);
    case LeftGame:
    case Fold:
      seat.isOut = true;
      return;
    default:
      return;
  }
}

ChipAudit::Seat& ChipAudit::SeatOf(int seatId) {
  const auto index = static_cast<std::size_t>(seatId);
  if (index >= _seats.size()) _seats.resize(index + 1);
  return _seats[index];
}

Core::Hand ChipAudit::HandOf(const Seat& seat) const {
  const std::size_t holeCards = GameUtils::IsOmaha() ? 4 : 2;
  EXPECT_EQ(seat.cards.size(), holeCards);
  EXPECT_EQ(_board.size(), Core::kBoardSize);
  if (seat.cards.size() != holeCards || _board.size() != Core::kBoardSize) return {};
  return GameUtils::IsOmaha() ? Core::GetBestPossibleHand(Core::GetCards(seat.cards), Core::GetCards(_board))
                              : Core::CalculateHand(Core::GetSevenCards(seat.cards, _board));
}

void ChipAudit::Close() {
  _inHand = false;
  ++_handsChecked;
  _oddChips = OddChips();
  std::int64_t putIn = 0;
  std::int64_t paid = 0;
  for (const Seat& seat : _seats) {
    putIn += seat.putIn;
    paid += seat.won + seat.handedBack;
  }
  EXPECT_EQ(paid + _oddChips, putIn) << "Chips were made or lost";
  ExpectEveryWinMatched();
}

// Each pot's share goes to its best hands in equal parts, and what does not divide goes to nobody.
std::int64_t ChipAudit::OddChips() const {
  std::int64_t oddChips = 0;
  for (const Core::Pot& pot : _pots) {
    std::vector<Core::PlayerHand> hands;
    for (const int id : pot.eligibilePlayerIds) {
      if (static_cast<std::size_t>(id) < _seats.size()) hands.push_back({id, HandOf(_seats[id])});
    }
    if (!hands.empty()) oddChips += pot.amount % static_cast<int>(Core::FindWinners(hands).size());
  }
  return oddChips;
}

void ChipAudit::ExpectEveryWinMatched() const {
  for (int id = 0; const Seat& seat : _seats) {
    for (int other = 0; const Seat& rival : _seats) {
      if (seat.IsContending() && !seat.isAllIn && rival.IsContending()) {
        EXPECT_GE(seat.putIn, rival.putIn) << "Seat " << id << " never matched seat " << other;
      }
      ++other;
    }
    std::int64_t claimable = 0;
    for (const Core::Pot& pot : _pots) {
      if (std::ranges::find(pot.eligibilePlayerIds, id) != pot.eligibilePlayerIds.end()) claimable += pot.amount;
    }
    EXPECT_LE(seat.won, claimable) << "Seat " << id << " won chips that it could not win";
    EXPECT_LE(seat.handedBack, seat.putIn) << "Seat " << id << " was handed back chips that it never put in";
    ++id;
  }
}

}  // namespace Poker::Testing
