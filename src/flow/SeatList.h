// Seat numbers, and a client's list of who sits where.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "table/GameEvent.h"

namespace Poker {

inline constexpr int kSeatsAtTable = 6;
// The seat of a client that only watches.
inline constexpr int kViewerSeat = kSeatsAtTable;
// Every seat on the device starts with this, whatever the buy-in.
inline constexpr int kOfflineStack = 500;

constexpr bool IsSeat(int id) { return id >= 0 && id < kSeatsAtTable; }
constexpr bool IsSeatOrViewer(int id) { return id >= 0 && id <= kViewerSeat; }
constexpr bool IsSeatOrNone(int id) { return id == Core::kNoSeat || IsSeat(id); }

// Where a seat is drawn: the local seat is at 0, and a viewer sees every seat at its own number.
constexpr int RelativeSeat(int playerId, int localId) {
  if (localId == 0 || localId == kViewerSeat) return playerId;
  return IsSeat(localId) && IsSeat(playerId) ? (playerId - localId + kSeatsAtTable) % kSeatsAtTable : 0;
}

struct SeatEntry {
  static constexpr int kUnplaced = -1;

  int seatId = Core::kNoSeat;
  int relativeSeatId = kUnplaced;  // Unplaced while the local seat is unknown.
  std::string playerName{};
  int avatarId = 0;
  int handAmount = 0;
  std::string ugsID{};
};

// Entries are found by account, so the computer players, who have none, share one.
class SeatList {
 public:
  const std::vector<SeatEntry>& entries() const { return _entries; }
  bool HoldsSeat(int seatId) const;

  void Add(SeatEntry entry) { _entries.push_back(std::move(entry)); }
  // Adds the entry, or overwrites that of its account.
  void Replace(const SeatEntry& entry);
  // Adds the entry, or gives that of its account the new seat and keeps its name, avatar and stack.
  void Move(const SeatEntry& entry);
  void Remove(std::string_view ugsID);
  void Clear() { _entries.clear(); }

  // Places the entries that waited for the local seat, and returns them.
  std::vector<SeatEntry> PlaceWaiting(int localId);

 private:
  SeatEntry& FindOrAdd(const SeatEntry& entry);

  std::vector<SeatEntry> _entries;
};

}  // namespace Poker
