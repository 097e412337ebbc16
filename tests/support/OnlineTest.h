// The base of end-to-end tests of online play: the real poker-services, the table servers that it deploys and any
// number of phones, each a process of its own on loopback.
//
// Phones and table servers are puppets (support/puppet). Every frame of the test's own clock is one frame for each of
// them, the servers first, so `Advance` and `AdvanceUntil` move them all, and a run is the same every time.
// POKER_LOG=1 shows their logs.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "support/Remotes.h"
#include "support/RuntimeTest.h"
#include "support/ServicesProcess.h"

namespace Poker::Testing {

class OnlineTest : public RuntimeTest {
 public:
  using Phones = std::vector<RemotePhone*>;

  // The seed decides the cards, the room codes and the computer players.
  explicit OnlineTest(int seed = 1);

  // A new player at the menu, with 5000 coins. A seat shows eight letters of the name.
  RemotePhone& AddPhone(const std::string& name);
  // The table server that was deployed last. Throws when none was.
  RemoteTable& table() { return tables.at(tables.size() - 1); }
  // The "data" of the hosting API's list.
  static nlohmann::json Deployments();
  // Until none is starting. That takes real time, during which the stepped clocks stand still.
  static void AwaitDeployments();

  // ---- The ways through the screens. They throw, and so end the test, when they do not arrive.

  // Returns the room's code, once the host is at its table.
  std::string CreateRoom(RemotePhone& host, RuleMode rule = RuleMode::TexasHoldEm);
  // Only types the code.
  void EnterCode(RemotePhone& phone, const std::string& code);
  // Until the last table has registered the player, and has had a moment to say so.
  void JoinRoom(RemotePhone& phone, const std::string& code);
  // At the lowest stakes; until the player is registered.
  void JoinRandomTable(RemotePhone& phone, RuleMode rule);
  // Taps the host's start button, and waits for the first turn.
  void StartGame(RemotePhone& host);
  // Through the table menu, back to the main menu.
  void LeaveTable(RemotePhone& phone);
  // A private room with these players, in this order, at the first turn of its first hand. All are idle.
  Phones StartPrivateGame(const std::vector<std::string>& names, RuleMode rule = RuleMode::TexasHoldEm);

  // `AdvanceUntil`, throwing with every phone's screen when `what` does not come about.
  void Await(const std::string& what, const std::function<bool()>& done, Seconds limit = 60s);
  void AwaitText(RemotePhone& phone, const std::string& text, Seconds limit = 60s);
  void AwaitTurn();

  // ---- Playing

  // Waits for the end of that many hands, and checks `ExpectSameStacks` after each. Idle players time out.
  void PlayHands(int count, const Phones& watching);
  // These phones show the names and stacks that the server has.
  void ExpectSameStacks(const Phones& watching);
  // For phones that lag behind: until they all do at the same moment.
  void AwaitSameStacks(const Phones& watching);

 private:
  void StepPuppets();
  void AdoptNewTables();
  void OpenPrivatePanel(RemotePhone& phone);
  void AwaitRegistration(RemotePhone& phone, const std::function<void()>& join);
  std::size_t RegisteredAccounts();

  int _seed;
  TempFolder _channelFolder;
  std::string _address = _channelFolder.path() / "channel";
  std::unique_ptr<Channel> _listener = Channel::Listen(_address);
  Duration _nextLookForTables{};

 public:
  ServicesProcess services;
  // Where the phones that are added from now on find the hosting API.
  std::string hostingUrl = services.url();
  std::deque<RemoteTable> tables;
  std::deque<RemotePhone> phones;

 private:
  Subscription _eachFrame;
};

}  // namespace Poker::Testing
