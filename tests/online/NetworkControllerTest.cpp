// A phone's side of online play, against a server that the test scripts.
#include "online/NetworkController.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "flow/GameManager.h"
#include "foundation/JSONHelper.h"
#include "foundation/PlayerPreference.h"
#include "online/MatchMaker.h"
#include "online/OnlineFront.h"
#include "online/Refusals.h"
#include "platform/net/Dns.h"
#include "platform/sdk/HttpBackend.h"
#include "support/FakeShell.h"
#include "support/FoundationTest.h"
#include "support/RecordingDialogHost.h"
#include "table/GameJson.h"

namespace Poker::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kNobodyElse = R"({"playerStates":[]})";
constexpr const char* kTimeout = "You can no longer reconnect to the game.";

// Lets one player in, and hands the player object back to whoever asks.
struct ScriptedServer {
  // Sets up the whole script. The handlers capture `this`, so the object must stay where it was
  // built. Most of them just write down what the phone asked for, in order, so that a test can
  // compare the list.
  ScriptedServer() {
    network.approvalCallback = [this](const Net::ApprovalRequest& request) -> Net::ApprovalResponse {
      requests.push_back(request);
      // An empty refusal lets the phone in; any other text turns it away with that text as the
      // reason. A player object is made while there is none, so a phone that connects again gets
      // no second one and has to ask for the first.
      return {.approved = refusal.empty(), .createPlayerObject = player == nullptr, .reason = refusal};
    };
    network.playerFactory = [this] { return Make(player); };
    EXPECT_TRUE(network.StartServer());
    network.Spawn(Make(session));
    session->JoinedServerSuccessfullyServerRpc.Handle([this](Net::ClientId, const JoinRequest& request) {
      joins.push_back(request);
      // The list of players is how a phone learns that it has been here before; ListAsIfHereBefore
      // fills it by hand for the same purpose.
      session->players.Add(request.playerID);
    });
    // Hands the existing player object to the new connection, which is how a returning phone gets
    // its seat back.
    session->RequestOwnershipServerRpc.Handle(
        [this](Net::ClientId caller, auto&&...) { network.ChangeOwnership(*player, caller); });
    session->FetchGameDataServerRpc.Handle([this](Net::ClientId) { calls.emplace_back("fetch"); });
    session->InformServerAboutFailureServerRpc.Handle([this](auto&&...) { calls.emplace_back("failure"); });
    session->OnRemoveCompletetlyServerRpc.Handle([this](auto&&...) { calls.emplace_back("leave"); });
    session->AddFundsServerRpc.Handle(
        [this](Net::ClientId, int seat, int amount) { calls.push_back(fmt::format("funds {} {}", seat, amount)); });
    // The heartbeat that the phone watches: a number that grows once a second. Cancelling `heart`
    // silences it while the connection stays open.
    CallRepeating(1s, 1s, heart, [this] { session->timerTicker.Set(session->timerTicker.value() + 1); });
  }

  // The caller receives the ownership and passes it on to the network, while `kept` remembers the
  // address. That pointer is good for as long as the network keeps the object.
  template <class Object>
  static std::unique_ptr<Object> Make(Object*& kept) {
    auto object = std::make_unique<Object>();
    kept = object.get();
    return object;
  }

  Net::NetworkManager network;
  SessionContract* session = nullptr;
  Network::PlayerContract* player = nullptr;
  std::string refusal;
  std::vector<Net::ApprovalRequest> requests;
  std::vector<JoinRequest> joins;
  std::vector<std::string> calls;
  CancellationSource heart;
};

// Runs the real NetworkController, GameManager and OnlineFront against a ScriptedServer in the
// same process. A test connects, lets the server send or withhold something, advances the time and
// looks at the traces: what the server was asked, what the dialogs and the shell were told, and
// which failures were reported. The table is a private Omaha room with a buy-in of 500 and a small
// blind of 5.
class NetworkControllerTest : public FoundationTest {
 protected:
  NetworkControllerTest() {
    scene().Add<GameManager>().SetAppShell(&shell);
    scene().Add<OnlineFront>(scene().Add<NetworkController>(shell, backend));
    GameUtils::selectedGameMode = GameMode::OnlinePrivate;
    GameUtils::tableRule = TableRule(RuleMode::Omaha, 500, 5);
    GameUtils::roomCode = "4821";
  }

  static NetworkController& client() { return *NetworkController::instance; }
  static GameManager& flow() { return *GameManager::instance; }

  void Connect(const std::string& tag = "4821#5#1") {
    client().StartClient("127.0.0.1", port, tag, [this](bool started, const std::string& room) {
      // Keeps the room that the client reports, or a fixed word when it did not start, so one list
      // tells both the outcome and how often the callback ran.
      startResults.push_back(started ? room : "failed");
    });
    Advance(0.5s);
  }

  void SendSeatList(int localSeat) {
    std::vector<Core::PlayerDetail> seats(3);
    for (int i = 0; i < 3; ++i) seats[static_cast<std::size_t>(i)] = {.seatId = i, .amount = 500, .isActive = true};
    // The phone finds its own seat by its account, so just one of the three seats carries the
    // account's id.
    seats[static_cast<std::size_t>(localSeat)].ugsID = shell.accountID();
    // The seat is written to the player object too, because SendSnapshot reads it from there.
    server->player->seatId.Set(localSeat);
    server->session->StartGameWithDataClientRpc(Core::WriteSeatList(seats), GameUtils::tableRule.selectedRuleMode);
  }

  // At seat 2 of a running game, with the heartbeat being watched.
  void SitDown() {
    Connect();
    server->session->gameStarted.Set(true);
    SendSeatList(2);
    server->session->StartGameClientRpc(3);
    shell.OnJoinedLate();
    Advance(1s);
    ASSERT_EQ(flow().localId(), 2);
  }

  // Leaves on the server what an app that was killed at the table would.
  void ListAsIfHereBefore() {
    // This connection ends with the function, but two traces stay: the player object made for it
    // and the account in the list. A phone that connects next therefore gets no object of its own
    // and finds itself listed.
    Net::NetworkManager earlier;
    earlier.endpoint.port = port;
    // The wait matters, since the player object is made when the server lets the connection in.
    ASSERT_TRUE(earlier.StartClient() && AdvanceUntil([&] { return earlier.isConnectedClient(); }));
    server->session->players.Add(Net::Text64(shell.accountID()));
  }

  void SendSnapshot() {
    Core::GameData data;
    // Uses the seat that the server has on record now, which may differ from the one the phone had
    // before it was cut off.
    data.playerStates = {{.ugsId = shell.accountID(), .seatId = server->player->seatId.value()}};
    server->session->SendLatestGameDataClientRpc(Core::WriteGameData(data), kNobodyElse);
    Advance(0.2s);
  }

  // Cuts the phone off while the server goes on running, so it can come back, unlike after
  // `server.reset()`.
  void DropConnection() { server->network.DisconnectClient(server->player->ownerClientId(), ""); }

  FakeShell shell;
  RecordingDialogHost dialogs;
  Sdk::HttpBackend backend;
  // Optional so that a test can let the server die in the middle of a game. It is built in place
  // because its handlers hold its address.
  std::optional<ScriptedServer> server{std::in_place};
  // Copied while the server lives, since tests still dial the port after the server has gone. It
  // must be declared after `server`, from which it is read.
  std::uint16_t port = server->network.transport()->localPort();
  std::vector<std::string> startResults;
  std::vector<std::string> failures;
  Subscription onFailure =
      MatchMaker::onFailedToLoadGame.Subscribe([this](const std::string& message) { failures.push_back(message); });
};

TEST_F(NetworkControllerTest, JoinsWithItsSettingsAndAnnouncesItself) {
  PlayerPreference::setPlayerName("Ann");
  Connect("online@3907#5#1");
  // A second call while the first connection stands changes nothing, so the callback has run once.
  Connect("online@3907#5#1");
  EXPECT_THAT(startResults, ElementsAre("online@3907#5#1"));
  const Net::Bytes& payload = server->requests.at(0).payload;
  // Compared as text, so the order of the fields counts as well. The rule, the stakes and the
  // buy-in come from the table rule, and the room code is the tag without its prefix and its
  // stakes: online@3907#5#1 gives 3907.
  EXPECT_EQ(std::string(payload.begin(), payload.end()),
            R"({"ruleMode":1,"gameMode":0,"userID":")" + shell.accountID() +
                R"(","coins":5000,"isPrivateGameHost":false,"smallBlind":5,"minBuyIn":500,)"
                R"("currentNumberOfPlayers":2,"roomCode":"3907","isHost":false})");
  EXPECT_EQ(server->joins.at(0).playerName, "Ann");
  EXPECT_EQ(server->player->playerId.value().str(), shell.accountID());
  EXPECT_TRUE(server->player->isReadyForGame.value());

  // The secret outlasts the app, and is worth nothing at another server.
  EXPECT_EQ(server->requests[0].secret, SecretForServer("127.0.0.1", port));
  // The secret depends on the address, so the next port already yields another one.
  EXPECT_NE(server->requests[0].secret, SecretForServer("127.0.0.1", port + 1));
}

TEST_F(NetworkControllerTest, EveryWayOfNotGettingInReachesThePlayer) {
  // The server's reason is not always what the player reads: the first passes unchanged, the other
  // two are put into other words, as the list below shows.
  for (const char* reason : {"Room is full.", "Game has already began.", Refusals::kWrongRoomCode}) {
    server->refusal = reason;
    Connect();
  }
  server->refusal.clear();
  Connect();
  // Covers two more failures: first a connection that breaks before the player has a seat, then an
  // attempt with nobody listening, which takes some seconds to be given up.
  server.reset();
  Advance(0.5s);
  Connect();
  Advance(10s);
  EXPECT_THAT(failures, ElementsAre("Room is full.", "Sit and Go game has already started.", "The room code is wrong.",
                                    "The connection to the table was lost.",
                                    "Could not reach the table. Please try again later."));

  client().StartClient("nowhere", port, "4821#5#1", [](bool started, auto&&) { EXPECT_FALSE(started); });
}

TEST_F(NetworkControllerTest, ASilentHeartStartsAReconnectionThatEndsWithTheSnapshot) {
  SitDown();
  server->heart.Cancel();
  Advance(4s);
  // Coming back from a pause starts the count of silence anew. Nine seconds have passed without a
  // heartbeat when the labels are first checked, but five since the pause, and the label appears
  // within the sixth.
  Application::SetPaused(true);
  Application::SetPaused(false);
  Advance(5s);
  EXPECT_THAT(dialogs.loadingLabels, IsEmpty());
  Advance(1s);
  EXPECT_THAT(dialogs.loadingLabels, ElementsAre("Reconnecting"));
  EXPECT_TRUE(client().disconnectedFromTheGame);

  // A new hand has moved the player meanwhile.
  server->player->seatId.Set(1);
  Advance(3.5s);
  EXPECT_THAT(server->calls, ElementsAre("fetch"));
  // The same secret on the second connection lets a server recognise the phone.
  EXPECT_EQ(server->requests.at(1).secret, server->requests[0].secret);
  EXPECT_EQ(flow().localId(), 1);
  // Being connected again is not enough: the reconnection lasts until the snapshot has arrived, as
  // the phone cannot know the state of the hand before that.
  EXPECT_TRUE(client().isReconnecting);
  EXPECT_FALSE(client().disconnectedFromTheGame);

  SendSnapshot();
  EXPECT_FALSE(client().isReconnecting);
  // Long enough for a timeout left running to show its dialog.
  Advance(30s);
  EXPECT_THAT(dialogs.dialogs, IsEmpty());
}

TEST_F(NetworkControllerTest, AReturningAllInOrFoldPlayerAsksForTheMissedTopUp) {
  GameUtils::tableRule.selectedRuleMode = RuleMode::FoldOrAllIn;
  SitDown();
  // The stack is 300 and the buy-in 500, so the phone at seat 2 has to ask for 200.
  server->player->handAmount.Set(300);
  // This snapshot comes without a reconnection before it and must not lead to a request, which is
  // why the list below holds one top-up and not two.
  SendSnapshot();
  DropConnection();
  Advance(4s);
  SendSnapshot();
  EXPECT_THAT(server->calls, ElementsAre("fetch", "funds 2 200"));
}

TEST_F(NetworkControllerTest, ARestartedAppGetsItsSeatBackAndDoesNotPayForTheSitAndGoAgain) {
  GameUtils::tableRule.selectedRuleMode = RuleMode::SitAndGo;
  ListAsIfHereBefore();
  server->session->gameStarted.Set(true);
  // Replaces the usual handler so that the seat list goes out before the ownership changes, and
  // the phone has to cope with this order.
  server->session->RequestOwnershipServerRpc.Handle([this](Net::ClientId caller, auto&&...) {
    SendSeatList(1);
    server->network.ChangeOwnership(*server->player, caller);
  });
  Connect();
  EXPECT_EQ(flow().localId(), 1);
  EXPECT_EQ(shell.localPlayerSeat, 1);
  SendSnapshot();
  // Another seat list after the return stands for the next hand. It moves the player to seat 0 and
  // must not take the entry again, so the coins stay at 5000.
  SendSeatList(0);
  Advance(1s);
  EXPECT_EQ(flow().localId(), 0);
  EXPECT_EQ(PlayerPreference::coins(), 5000);
}

TEST_F(NetworkControllerTest, ADeadServerEndsInOneTimeoutDialog) {
  SitDown();
  server.reset();
  // The end comes between 12.9 and 13.2 seconds after the server has gone, counting the time it
  // takes to notice.
  Advance(12.9s);
  EXPECT_THAT(dialogs.dialogs, IsEmpty());
  Advance(0.3s);
  EXPECT_EQ(dialogs.lastMessage(), kTimeout);
  EXPECT_FALSE(dialogs.isShowingLoadingScreen());
  dialogs.PressYes();
  EXPECT_THAT(shell.calls, ElementsAre("leave to menu"));
  // A minute more brings neither a second dialog nor a report through the failure event, since the
  // player has been told once.
  Advance(60s);
  EXPECT_EQ(dialogs.dialogs.size(), 1U);
  EXPECT_THAT(failures, IsEmpty());
}

TEST_F(NetworkControllerTest, WithoutANetworkItGivesUpAfterThirtySeconds) {
  SitDown();
  // The phone believes that it has no network at all. It then waits without dialling, so the
  // server still has one request at the end, and the limit is longer than with a dead server.
  Net::reachabilityOverride = false;
  DropConnection();
  Advance(29.9s);
  EXPECT_THAT(dialogs.dialogs, IsEmpty());
  Advance(0.3s);
  EXPECT_EQ(dialogs.lastMessage(), kTimeout);
  EXPECT_EQ(server->requests.size(), 1U);
}

TEST_F(NetworkControllerTest, ComingBackBeforeTheStartLeadsToTheMenu) {
  // The account is listed but `gameStarted` was not set, which is the one difference from the
  // restarted app that gets its seat back.
  ListAsIfHereBefore();
  Connect();
  EXPECT_THAT(server->calls, ElementsAre("failure"));
  Advance(1s);
  EXPECT_EQ(dialogs.lastMessage(), "Game has not started yet. Can't reconnect.");
}

TEST_F(NetworkControllerTest, AfterLeavingNothingBringsTheTableBack) {
  GameUtils::tableRule.selectedRuleMode = RuleMode::SitAndGo;
  Connect();
  flow().OnManualDisconnect();
  // A seat list sent after the player has left must not open the table or take the entry for the
  // Sit and Go.
  SendSeatList(0);
  Advance(1s);
  EXPECT_THAT(server->calls, ElementsAre("leave"));
  EXPECT_EQ(PlayerPreference::coins(), 5000);

  // Leaving also blocks later connections: the server sees no second request, and the refusal is
  // silent. MatchmakingTest lifts the block with ResetManualDisconnectionFlag before a new search.
  Connect();
  Advance(60s);
  EXPECT_EQ(server->requests.size(), 1U);
  EXPECT_THAT(failures, IsEmpty());
  EXPECT_THAT(dialogs.dialogs, IsEmpty());
}

TEST_F(NetworkControllerTest, LeavingDuringAReconnectionCallsItsTimeoutOff) {
  SitDown();
  server.reset();
  // Five seconds is well before the timeout at about thirteen, so its dialog would show up in the
  // minute that follows if leaving had not called it off.
  Advance(5s);
  flow().OnManualDisconnect();
  Advance(60s);
  EXPECT_THAT(dialogs.dialogs, IsEmpty());
}

}  // namespace
}  // namespace Poker::Testing
