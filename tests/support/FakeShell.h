// An app shell with no screens, for the signed-in player "me". It leaves a table as the real one does, and remembers
// what it is told.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "flow/AppShell.h"
#include "flow/GameManager.h"
#include "foundation/GameUtils.h"

namespace Poker::Testing {

struct FakeShell final : AppShell {
  void OnLeaveGame(bool goToMainMenu) override {
    calls.push_back(goToMainMenu ? "leave to menu" : "leave");
    GameUtils::tableRule = kNoTableRule;
    GameUtils::selectedGameMode = GameMode::Offline;
    GameManager::instance->OnManualDisconnect();
  }
  void OnManualDisconnect() override {}
  void OnResetPlayers() override {}
  void AssignLocalPlayer(int seatId) override { localPlayerSeat = seatId; }
  void OnJoinedLate() override { started = true; }
  bool gameStarted() const override { return started; }
  void SubscribeForceStartGameEvent() override {
    startButton.Clear();
    startButton += GameManager::onCanStartPrivateGame.Subscribe([this](int) { showsStartButton = true; });
    startButton += GameManager::onCantStartAPrivateGameAnymore.Subscribe([this] { showsStartButton = false; });
  }
  void UnSubscribeForceStartGameEvent() override { startButton.Clear(); }
  AIPlayerProfile GetRandomAIProfile(bool, std::span<const std::string> names) override {
    namesAtTable.assign(names.begin(), names.end());
    return {fmt::format("new{}", ++profilesMade), 1};
  }
  std::string accountID() const override { return "me"; }
  void OnPotWon(int amount) override { potsWon += amount; }
  void OnPlayedGameStat() override { ++gamesPlayed; }

  std::vector<std::string> calls;
  Subscriptions startButton;
  bool showsStartButton = false;
  bool started = false;
  int localPlayerSeat = -1;
  int profilesMade = 0;
  std::vector<std::string> namesAtTable;  // As last asked for a profile.
  std::int64_t potsWon = 0;
  int gamesPlayed = 0;
};

}  // namespace Poker::Testing
