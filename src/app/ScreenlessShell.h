// The app as a table server has it: no screens, and no player of its own. All it does is make up computer players.
#pragma once

#include "flow/AppShell.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/HttpBackend.h"
#include "services/ComputerProfile.h"

namespace Poker {

class ScreenlessShell final : public Component, public AppShell {
 public:
  // Nobody ever signs in to it.
  Sdk::Backend& backend() { return _backend; }

  AIPlayerProfile GetRandomAIProfile(bool /*forOnline*/, std::span<const std::string> namesAtTable) override {
    return RandomComputerProfile(namesAtTable);
  }

  void OnLeaveGame(bool /*goToMainMenu*/) override {}
  void OnManualDisconnect() override {}
  void OnResetPlayers() override {}
  void AssignLocalPlayer(int /*seatId*/) override {}
  void OnJoinedLate() override {}
  bool gameStarted() const override { return false; }
  void SubscribeForceStartGameEvent() override {}
  void UnSubscribeForceStartGameEvent() override {}

  std::string accountID() const override { return {}; }
  void OnPotWon(int /*amount*/) override {}
  void OnPlayedGameStat() override {}

 private:
  Sdk::HttpBackend _backend;
};

}  // namespace Poker
