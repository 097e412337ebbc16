/*
 * Turns a player's state into JSON and back, field by field, and into JSON text through ToString.
 * The two converters use the same thirteen keys, so a state that is written can be read again.
 */
#include "foundation/GameUtils.h"
#include "foundation/JSONHelper.h"

namespace Poker {

std::string GameUtils::PlayerState::ToString() const { return JSONHelper::SerializeJSON(*this); }

// The JSON library finds this function and from_json by their names and argument types, so neither
// can be renamed freely.
void to_json(Json& json, const GameUtils::PlayerState& state) {
  // Assigning a whole new object drops whatever json held before. A field added here needs the
  // same key in from_json, or its value is lost on the way back.
  json = {
      {"playerName", state.playerName},
      {"avatarIndex", state.avatarIndex},
      {"ugsId", state.ugsId},
      {"seatId", state.seatId},
      {"handAmount", state.handAmount},
      {"betAmount", state.betAmount},
      {"folded", state.folded},
      {"allIn", state.allIn},
      {"cardsInHand", state.cardsInHand},
      {"handRank", state.handRank},
      {"isActive", state.isActive},
      {"isOutOfFunds", state.isOutOfFunds},
      {"lastAction", state.lastAction},
  };
}

void from_json(const Json& json, GameUtils::PlayerState& state) {
  JSONHelper::ReadField(json, "playerName", state.playerName);
  JSONHelper::ReadField(json, "avatarIndex", state.avatarIndex);
  JSONHelper::ReadField(json, "ugsId", state.ugsId);
  JSONHelper::ReadField(json, "seatId", state.seatId);
  JSONHelper::ReadField(json, "handAmount", state.handAmount);
  JSONHelper::ReadField(json, "betAmount", state.betAmount);
  JSONHelper::ReadField(json, "folded", state.folded);
  JSONHelper::ReadField(json, "allIn", state.allIn);
  JSONHelper::ReadField(json, "cardsInHand", state.cardsInHand);
  JSONHelper::ReadField(json, "handRank", state.handRank);
  JSONHelper::ReadField(json, "isActive", state.isActive);
  JSONHelper::ReadField(json, "isOutOfFunds", state.isOutOfFunds);
  JSONHelper::ReadField(json, "lastAction", state.lastAction);
}

}  // namespace Poker
