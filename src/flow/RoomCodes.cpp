/*
 * Makes private room codes by nudging a random number, and cuts the room number out of a random
 * table's tag.
 */
#include "flow/RoomCodes.h"

#include "platform/runtime/Random.h"

namespace Poker {

std::string RoomCodeFrom(int drawn) {
  const int lastTwoDigits = drawn % 100;
  // 1005 becomes 1015 and 9999 becomes 9989: neither shift carries into the hundreds.
  if (lastTwoDigits < 10) return std::to_string(drawn + 10);
  if (lastTwoDigits > 90) return std::to_string(drawn - 10);
  return std::to_string(drawn);
}

std::string DrawRoomCode() { return RoomCodeFrom(Random::Shared().Next(1000, 10000)); }

std::optional<std::string> RoomNumberOf(std::string_view roomText) {
  const std::string_view room = roomText.substr(0, roomText.find('#'));
  const std::size_t at = room.find('@');
  if (at == std::string_view::npos) return std::nullopt;
  return std::string(room.substr(at + 1));
}

}  // namespace Poker
