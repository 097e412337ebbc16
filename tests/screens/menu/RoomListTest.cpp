/*
 * Checks that a room list is read from JSON whatever the case of its keys, and that unusable input
 * is replaced by the built-in list.
 */
#include "screens/menu/RoomList.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

TEST(RoomList, KeysMatchInAnyLetterCase) {
  const std::vector<RoomType> expected{{.Max = 400, .Sb = 20}, {.Max = 60, .Sb = 3}};
  EXPECT_EQ(RoomList::Parse(R"({"ROOMTYPES":[{"MAX":400,"SB":20},{"sb":3,"Max":60}]})").RoomTypes, expected);
}

TEST(RoomList, AnUnusableValueGivesTheWholeBuiltInList) {
  const std::vector<RoomType> builtIn{{100, 5}, {500, 25}, {1000, 50}, {2000, 100}};
  // One bad entry discards its good neighbours: 400/20 is valid but is lost beside "lots".
  // 4000000000 is beyond a 32-bit int, whose largest value is 2147483647.
  for (const char* json : {"", "[]", "{}", R"({"roomtypes":7})", R"({"roomtypes":[]})",
                           R"({"roomtypes":[{"max":400,"sb":20},{"max":"lots","sb":1}]})",
                           R"({"roomtypes":[{"max":4000000000,"sb":20}]})"}) {
    EXPECT_EQ(RoomList::Parse(json).RoomTypes, builtIn) << json;
  }
}

}  // namespace
}  // namespace Poker
