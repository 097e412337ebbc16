// What a client sends with its connection request. A table server takes its rules from the first one it approves.
#pragma once

#include <string>

#include "foundation/GameModes.h"
#include "foundation/Json.h"

namespace Poker {

struct GameInfo {
  RuleMode ruleMode = RuleMode::TexasHoldEm;
  GameMode gameMode = GameMode::OnlineRandom;
  std::string userID{};
  int coins = 0;
  bool isPrivateGameHost = false;
  int smallBlind = 0;
  int minBuyIn = 0;
  int currentNumberOfPlayers = 2;
  std::string roomCode{};
  bool isHost = false;

  // A description for the log, one field a line. The wire form is the JSON.
  std::string ToString() const;
  bool operator==(const GameInfo&) const = default;
};

void to_json(Json& json, const GameInfo& info);
void from_json(const Json& json, GameInfo& info);

}  // namespace Poker
