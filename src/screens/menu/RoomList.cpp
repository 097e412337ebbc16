/*
 * Turns the configured JSON text into stake levels. Keys are lowered, the fields are read by their
 * lower-case names, and a result that is empty or throws std::invalid_argument is replaced by four
 * fixed levels.
 */
#include "screens/menu/RoomList.h"

#include <algorithm>
#include <cctype>

#include "foundation/JSONHelper.h"

namespace Poker {
namespace {

Json WithLowerCaseKeys(const Json& record) {
  if (!record.is_object()) return record;
  Json lowered = Json::object();
  for (const auto& member : record.items()) {
    std::string key = member.key();
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Keys that differ only in case fall together here, and the one visited last wins.
    lowered[key] = member.value();
  }
  return lowered;
}

std::vector<RoomType> ReadLevels(std::string_view json) {
  std::vector<Json> records;
  JSONHelper::ReadField(WithLowerCaseKeys(JSONHelper::Parse(json)), "roomtypes", records);

  std::vector<RoomType> levels;
  for (const Json& record : records) {
    // WithLowerCaseKeys does not descend into values, so the records inside the list still carry
    // their own letter case and need a pass each.
    const Json fields = WithLowerCaseKeys(record);
    RoomType& level = levels.emplace_back();
    JSONHelper::ReadField(fields, "max", level.Max);
    JSONHelper::ReadField(fields, "sb", level.Sb);
  }
  return levels;
}

}  // namespace

RoomList RoomList::Parse(std::string_view json) {
  try {
    if (std::vector<RoomType> levels = ReadLevels(json); !levels.empty()) return {std::move(levels)};
  } catch (const std::invalid_argument&) {
    // One bad level spoils the whole list.
  }
  return {{{.Max = 100, .Sb = 5}, {.Max = 500, .Sb = 25}, {.Max = 1000, .Sb = 50}, {.Max = 2000, .Sb = 100}}};
}

}  // namespace Poker
