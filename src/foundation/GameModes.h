// How a table is played, under which rules, and which screen is showing. The numbers are stored and sent, so they
// never change.
#pragma once

#include "foundation/EnumNames.h"

namespace Poker {

enum class GameMode { OnlineRandom = 0, OnlinePrivate = 1, Offline = 2, LocalPlay = 3 };

enum class RuleMode { TexasHoldEm = 0, Omaha = 1, FoldOrAllIn = 2, SitAndGo = 3, HiLo = 4, None = 5 };

enum class Views {
  SignUpScreen = 0,
  MainMenu = 1,
  LoginScreen = 2,  // The profile screen.
  GameRulesScreen = 3,
  GameScene = 4,
  ChatScreen = 5,
  PauseScreen = 6,
};

constexpr auto NamedValues(GameMode) {
  return NamedFromZero<GameMode>("OnlineRandom", "OnlinePrivate", "Offline", "LocalPlay");
}

constexpr auto NamedValues(RuleMode) {
  return NamedFromZero<RuleMode>("TexasHoldEm", "Omaha", "FoldOrAllIn", "SitAndGo", "HiLo", "None");
}

constexpr auto NamedValues(Views) {
  return NamedFromZero<Views>("SignUpScreen", "MainMenu", "LoginScreen", "GameRulesScreen", "GameScene", "ChatScreen",
                              "PauseScreen");
}

// The rule and stakes of a table. The big blind is always twice the small blind.
struct TableRule {
  RuleMode selectedRuleMode = RuleMode::TexasHoldEm;
  int buyIn = 0;
  int smallBlind = 0;

  int SmallBlind() const { return smallBlind; }

  TableRule SetSmallBlind(int amount) {
    smallBlind = amount;
    return *this;
  }

  bool operator==(const TableRule&) const = default;
};

// The rule in force while the player sits at no table.
inline constexpr TableRule kNoTableRule{RuleMode::None, 0, 0};

}  // namespace Poker
