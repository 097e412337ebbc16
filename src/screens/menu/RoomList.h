// The stake levels of the random online tables, as the remote configuration lists them.
#pragma once

#include <string_view>
#include <vector>

namespace Poker {

struct RoomType {
  int Max = 0;  // The buy-in.
  int Sb = 0;   // The small blind.

  bool operator==(const RoomType&) const = default;
};

struct RoomList {
  // Reads {"roomtypes": [{"max": 500, "sb": 5}, ...]}, whatever the letter case of the keys. Anything else, and a
  // list without levels, gives the built-in list.
  static RoomList Parse(std::string_view json);

  std::vector<RoomType> RoomTypes;  // In display order; never empty.
};

}  // namespace Poker
