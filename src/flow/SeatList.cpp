/*
 * Keeps a client's seat entries in one vector, in the order they were added. Replace and Move
 * share FindOrAdd, which appends an entry when its ugsID is not listed yet.
 */
#include "flow/SeatList.h"

#include <algorithm>

namespace Poker {

bool SeatList::HoldsSeat(int seatId) const {
  return std::ranges::find(_entries, seatId, &SeatEntry::seatId) != _entries.end();
}

SeatEntry& SeatList::FindOrAdd(const SeatEntry& entry) {
  const auto known = std::ranges::find(_entries, entry.ugsID, &SeatEntry::ugsID);
  // The reference points into the vector, so it must not be kept across a later add or remove.
  return known != _entries.end() ? *known : _entries.emplace_back(entry);
}

void SeatList::Replace(const SeatEntry& entry) { FindOrAdd(entry) = entry; }

void SeatList::Move(const SeatEntry& entry) {
  SeatEntry& listed = FindOrAdd(entry);
  listed.seatId = entry.seatId;
  listed.relativeSeatId = entry.relativeSeatId;
}

void SeatList::Remove(std::string_view ugsID) {
  const auto known = std::ranges::find(_entries, ugsID, &SeatEntry::ugsID);
  if (known != _entries.end()) _entries.erase(known);
}

std::vector<SeatEntry> SeatList::PlaceWaiting(int localId) {
  std::vector<SeatEntry> placed;
  for (SeatEntry& entry : _entries) {
    if (entry.relativeSeatId != SeatEntry::kUnplaced) continue;
    // With the local player at seat 4, seat 1 goes to (1 - 4 + 6) % 6 = 3.
    entry.relativeSeatId = RelativeSeat(entry.seatId, localId);
    placed.push_back(entry);
  }
  return placed;
}

}  // namespace Poker
