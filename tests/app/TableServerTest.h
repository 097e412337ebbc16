// The real table server's scene in the test's own process, with scripted players on loopback and a stepped clock.
#pragma once

#include <gmock/gmock.h>

#include <list>
#include <string>
#include <vector>

#include "app/TableServer.h"
#include "flow/GameManager.h"
#include "foundation/GameUtils.h"
#include "online/NetworkController.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedPlayer.h"

namespace Poker::Testing {

class TableServerTest : public RuntimeTest {
 protected:
  using Style = ScriptedPlayer::Style;

  static constexpr int kBuyIn = 500;
  // From connecting until the server has both the registration and the player object.
  static constexpr Seconds kArrival = 2.1s;

  void SetUp() override {
    Settings::Get().port = 0;
    const Async<bool> started = StartTableServer(scene());
    ASSERT_TRUE(AdvanceUntil([&] { return started.isDone(); }) && started.Get());
    _port = server().networkManager().transport()->localPort();
  }

  // A server keeps nothing, whatever has happened at its table.
  void TearDown() override {
    RuntimeTest::TearDown();
    GameUtils::Reset();
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.path()));
  }

  static NetworkController& server() { return *NetworkController::instance; }
  static GameSession& session() { return *server().gameSession(); }
  static Core::Game& engine() { return *GameManager::instance->game(); }
  static bool isUp() { return server().networkManager().isServer(); }

  static std::vector<std::string> listed() {
    std::vector<std::string> accounts;
    for (const Net::Text64& account : session().players.value()) accounts.push_back(account.str());
    return accounts;
  }

  // Computer players are "".
  static std::vector<std::string> Accounts(const std::vector<Core::PlayerDetail>& seats) {
    std::vector<std::string> accounts;
    for (const Core::PlayerDetail& seat : seats) accounts.push_back(seat.ugsID);
    return accounts;
  }

  // Lets packets go to and fro while next to no time passes.
  static void Settle() {
    for (int frame = 0; frame < 8; ++frame) Step(1ms);
  }

  PlayerScript Script(const std::string& account) const {
    PlayerScript script{.info = table};
    script.info.userID = account;
    return script;
  }

  ScriptedPlayer& Connect(PlayerScript script) {
    ScriptedPlayer& player = players.emplace_back(_port, std::move(script));
    Settle();
    return player;
  }

  ScriptedPlayer& Connect(const std::string& account) { return Connect(Script(account)); }

  // The first is the host, and their places in the list are their seats. Returns once the first seat list is out.
  std::vector<ScriptedPlayer*> StartPrivateGame(const std::vector<std::string>& accounts, Style style = Style::Idle) {
    table.gameMode = GameMode::OnlinePrivate;
    std::vector<ScriptedPlayer*> seated;
    for (const std::string& account : accounts) {
      seated.push_back(&Connect(account));
      seated.back()->style = style;
    }
    Advance(kArrival);
    seated.front()->session().ForceStartPrivateGameServerRpc();
    Settle();
    EXPECT_EQ(seated.front()->seatLists.size(), 1U);
    return seated;
  }

  [[nodiscard]] bool AwaitSeatList(const ScriptedPlayer& player) const {
    const std::size_t before = player.seatLists.size();
    return AdvanceUntil([&] { return player.seatLists.size() > before; }, 600s);
  }

  GameInfo table{.coins = kBuyIn, .smallBlind = 5, .minBuyIn = kBuyIn, .roomCode = "4821"};
  std::list<ScriptedPlayer> players;

 private:
  std::uint16_t _port = 0;
};

}  // namespace Poker::Testing
