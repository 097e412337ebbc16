// The game flow with the real engine below it and recording stand-ins for the app shell and the network above.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "flow/AppShell.h"
#include "flow/GameManager.h"
#include "flow/OnlineSide.h"
#include "foundation/GameUtils.h"
#include "foundation/JSONHelper.h"
#include "foundation/PlayerPreference.h"
#include "support/FakeShell.h"
#include "support/FoundationTest.h"
#include "support/RecordingDialogHost.h"

namespace Poker::Testing {

using Core::GameEvent;
using Core::GameEventRow;
using Core::PlayerDetail;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes actions to `calls` as short texts in the order they happen, so that a test can compare
// the whole list. Queries answer from the public fields, which a test sets. No search is answered
// until the test calls `found` or `connected`.
struct FakeOnline final : OnlineSide {
  // The number and the rule are left out of the record; tests check the stakes through
  // GameUtils::tableRule.
  void JoinOnlineRandom(int, RuleMode, FoundCallback a, ConnectedCallback b) override { Search("random", a, b); }
  void CreateRoom(const std::string& code, int, RuleMode, FoundCallback a, ConnectedCallback b) override {
    Search("create " + code, a, b);
  }
  void JoinRoom(const std::string& code, FoundCallback a, ConnectedCallback b) override {
    Search("join " + code, a, b);
  }
  // Leaves no trace in `calls`, so tests that compare exact lists need not expect it.
  // GetLatestState does the same.
  void ResetManualDisconnectionFlag() override {}

  void DisconnectingManually() override { calls.emplace_back("stop watching"); }
  void CancelMatchmaking() override { calls.emplace_back("cancel search"); }
  void RemoveCompletely() override { calls.emplace_back("remove me"); }
  void OnDeleteTicket() override { calls.emplace_back("delete ticket"); }
  void Disconnect() override { calls.emplace_back("disconnect"); }

  bool isReconnecting() const override { return reconnecting; }
  void setIsReconnecting(bool value) override { reconnecting = value; }
  bool IfGameAlreadyStarted() const override { return started; }
  void OnCalled() override { calls.emplace_back("call"); }
  void OnCheck() override { calls.emplace_back("check"); }
  void OnRaised(int amt) override { calls.push_back(fmt::format("raise {}", amt)); }
  void OnFolded() override { calls.emplace_back("fold"); }
  void OnAllIn() override { calls.emplace_back("all in"); }
  void AddFunds(int seat, int amount) override { calls.push_back(fmt::format("funds {} {}", seat, amount)); }
  void SendPresetChat(int seat, int index) override { calls.push_back(fmt::format("preset {} {}", seat, index)); }
  void SendTextChat(int seat, const std::string& text) override {
    calls.push_back(fmt::format("say {} {}", seat, text));
  }
  void ForceStartGameByPlayer() override { calls.emplace_back("start"); }
  void GetLatestState() override {}

  // Answers before it returns, so a caller must be ready for the callback to run inside its own
  // call.
  void GetActivePlayers(PlayersCallback callback) override { callback(players); }
  std::vector<AIPlayerProfile> fakePlayers() const override { return fakes; }
  void OnStartGame(const std::vector<PlayerDetail>& list, RuleMode) override { seatLists.push_back(list); }
  void RaiseGameEvent(const GameEventRow& row) override { rows.push_back(row); }
  void TimerTicked(std::uint8_t value) override { timer = value; }
  void RestartTheGameOnServer() override { calls.emplace_back("restart"); }
  void ShutdownServerImmediately() override { calls.emplace_back("shut down"); }

  // Keeps both callbacks, so that a test can play the server's answers at any moment, even after
  // the table was left. A new search replaces those of the last one; before the first search there
  // is nothing to call.
  void Search(std::string call, FoundCallback onFound, ConnectedCallback onConnected) {
    calls.push_back(std::move(call));
    found = std::move(onFound);
    connected = std::move(onConnected);
  }

  std::vector<std::string> calls;
  FoundCallback found;
  ConnectedCallback connected;
  bool reconnecting = false;
  bool started = false;

  std::vector<OnlinePlayer> players;
  std::vector<AIPlayerProfile> fakes;
  std::vector<std::vector<PlayerDetail>> seatLists;
  std::vector<GameEventRow> rows;
  // -1 means that no tick has come: a tick is an unsigned byte and cannot be negative.
  int timer = -1;
};

class FlowTest : public FoundationTest {
 protected:
  FlowTest() {
    longestFrame = 1s;
    flow.SetAppShell(&shell);
    flow.SetOnlineSide(&online);
  }

  // The events are static members of GameManager and outlive a test, so the subscription is kept
  // in the fixture and ends with it.
  template <class... Args, class Handler>
  void On(Event<Args...>& event, Handler handler) {
    _subscriptions += event.Subscribe(std::move(handler));
  }

  // The arguments of every raise from now on.
  template <class... Args>
  auto& Record(Event<Args...>& event) {
    // The handler shares ownership of the list, so the returned reference stays good as long as
    // the subscription does. decay_t makes the list hold copies, since an argument passed by
    // reference may be gone after the raise.
    const auto raises = std::make_shared<std::vector<std::tuple<std::decay_t<Args>...>>>();
    On(event, [raises](Args... args) { raises->emplace_back(args...); });
    return *raises;
  }

  // Ada takes seat 0 of the six, so one of the six bots handed over finds no seat.
  void StartOffline(RuleMode rule, int buyIn = 500) {
    flow.StartOfflineMode(6, rule, buyIn, 5, {.pName = "Ada"}, std::vector<PlayerDetail>(6, {.pName = "Bot"}));
  }

  // A list of these accounts, in which an empty one is a computer player.
  static std::vector<PlayerDetail> SeatsOf(const std::vector<std::string>& accounts) {
    std::vector<PlayerDetail> seats;
    for (const std::string& account : accounts) {
      // The id is the length of the list before the seat is added, so seats count from 0. The 1000
      // chips match the buy-in of JoinAsClient.
      seats.push_back({static_cast<int>(seats.size()), 1000, account.empty(), account, account, 0, true});
    }
    return seats;
  }

  // As a client at a random table whose game has just started, with the local player in seat 1.
  void JoinAsClient(RuleMode rule = RuleMode::TexasHoldEm) {
    // The search comes first because it sets the stakes and the rule. The seat list then shows
    // which seat belongs to the account "me", and at a sit-and-go it also takes the buy-in from
    // the wallet.
    flow.PlayOnlineRandom(25, 1000, rule);
    flow.OnRemoteStartGame(SeatsOf({"ann", "me", "bob", "", "", ""}), rule);
    flow.InitGame(6);
    online.started = true;
    // Forgets the search made above, so that a test sees just the calls that follow.
    online.calls.clear();
    shell.calls.clear();
  }

  static int coins() { return PlayerPreference::coins(); }

  FakeShell shell;
  FakeOnline online;
  RecordingDialogHost dialogs;
  // The scene owns it; the fixture holds a reference.
  GameManager& flow = scene().Add<GameManager>();

 private:
  Subscriptions _subscriptions;
};

}  // namespace Poker::Testing
