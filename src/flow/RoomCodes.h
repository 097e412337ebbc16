// The four digits that name an online room.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Poker {

// The code of a private room for a number drawn from 1000 to 9999: its last two digits are brought into 10..90.
std::string RoomCodeFrom(int drawn);
std::string DrawRoomCode();

// The room number in a random table's tag: "online@4821#5#0" gives "4821". Nothing when the tag holds none.
std::optional<std::string> RoomNumberOf(std::string_view roomText);

}  // namespace Poker
