/*
 * Writes a GameInfo as text for people and converts it to and from JSON. Each of the three
 * functions lists the fields by hand, so a new field has to be added to all of them.
 */
#include "foundation/GameInfo.h"

#include <fmt/core.h>

#include "foundation/JSONHelper.h"

namespace Poker {

std::string GameInfo::ToString() const {
  // fmt would print a bool as "true" or "false", in lower case.
  const auto word = [](bool flag) { return flag ? "True" : "False"; };
  // Values fill the placeholders by position, so the labels and the arguments must stay in the
  // same order.
  return fmt::format(
      "GameInfo: \n"
      "- gameMode:   {}\n"
      "- ruleMode:   {}\n"
      "- userID:   {}\n"
      "- coins:   {}\n"
      "- isPrivateGameHost:   {}\n"
      "- minBuyIn:   {}\n"
      "- smallBlind:   {}\n"
      "- currentNumberOfPlayers:   {}\n"
      "- roomCode: {}\n"
      "- isHost: {}\n",
      EnumName(gameMode), EnumName(ruleMode), userID, coins, word(isPrivateGameHost), minBuyIn, smallBlind,
      currentNumberOfPlayers, roomCode, word(isHost));
}

void to_json(Json& json, const GameInfo& info) {
  // A braced list of pairs that each start with a string becomes a JSON object, not an array.
  json = {
      {"ruleMode", info.ruleMode},
      {"gameMode", info.gameMode},
      {"userID", info.userID},
      {"coins", info.coins},
      {"isPrivateGameHost", info.isPrivateGameHost},
      {"smallBlind", info.smallBlind},
      {"minBuyIn", info.minBuyIn},
      {"currentNumberOfPlayers", info.currentNumberOfPlayers},
      {"roomCode", info.roomCode},
      {"isHost", info.isHost},
  };
}

// The keys must match those that to_json writes, but their order doesn't matter, since each field
// is looked up by name.
void from_json(const Json& json, GameInfo& info) {
  JSONHelper::ReadField(json, "ruleMode", info.ruleMode);
  JSONHelper::ReadField(json, "gameMode", info.gameMode);
  JSONHelper::ReadField(json, "userID", info.userID);
  JSONHelper::ReadField(json, "coins", info.coins);
  JSONHelper::ReadField(json, "isPrivateGameHost", info.isPrivateGameHost);
  JSONHelper::ReadField(json, "smallBlind", info.smallBlind);
  JSONHelper::ReadField(json, "minBuyIn", info.minBuyIn);
  JSONHelper::ReadField(json, "currentNumberOfPlayers", info.currentNumberOfPlayers);
  JSONHelper::ReadField(json, "roomCode", info.roomCode);
  JSONHelper::ReadField(json, "isHost", info.isHost);
}

}  // namespace Poker
