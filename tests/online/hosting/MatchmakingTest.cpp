// Finding, waiting for and deploying a table server, against a vendor that the test scripts.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "foundation/JSONHelper.h"
#include "foundation/MainThreadDispatcher.h"
#include "foundation/PlayerPreference.h"
#include "online/NetworkController.h"
#include "online/OnlineComponents.h"
#include "online/hosting/EdgegapMatchmaker.h"
#include "online/hosting/EdgegapServerManager.h"
#include "online/hosting/HalvernMatchmaker.h"
#include "platform/net/Dns.h"
#include "platform/net/Http.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PreferenceStore.h"
#include "platform/sdk/HttpBackend.h"
#include "support/FakeShell.h"
#include "support/FakeVendor.h"
#include "support/FoundationTest.h"
#include "support/RecordingDialogHost.h"

namespace Poker::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Table = EdgegapServerManager::Table;
using Texts = std::vector<std::string>;

constexpr const char* kReady = "Status.READY";
constexpr const char* kDeploying = "Status.DEPLOYING";
// Requests are written as the fake vendor records them, method and path. The same text scripts an
// answer, finds the last body sent and counts the calls.
constexpr const char* kList = "GET /v1/deployments";
constexpr const char* kDeploy = "POST /v1/deploy";
constexpr const char* kOpenSession = "POST /v1/session";
constexpr const char* kNewStatus = "GET /v1/status/new";
// The buy-in of 500 differs on purpose from the 100 that a tag with small blind 5 leads to, so a
// test can tell whether the rule is the player's own or was read from a tag.
constexpr TableRule kHoldEm{RuleMode::TexasHoldEm, 500, 5};

// Builds one deployment that serves both as an entry of the list and as a status answer. The tag
// may be any JSON value, so that a test can put in something that is not text.
Json Server(const std::string& id, const Json& tag, const char* status = kReady, int usage = 1,
            const char* link = "localhost:9") {
  Json server = {{"request_id", id}, {"status", status}, {"current_status", status}, {"sockets_usage", usage}};
  server["tags"] = Json::array({tag});
  server["ports"]["Game Port"]["link"] = link;
  return server;
}

// Lets the real matchmaking components talk to a FakeVendor whose answers each test scripts. A
// search helper clears the traces of the last search, starts a new one and gives it a moment; the
// test then changes the vendor's answers, advances the time and reads `results`, the recorded
// requests and the dialogs.
class MatchmakingTest : public FoundationTest {
 protected:
  // By default the list is empty and a deployment with the id new is accepted but stays unready,
  // so a test has to change the status before a deployed table can be joined. The session id holds
  // a slash to show that ids are escaped in paths.
  MatchmakingTest() {
    scene().Add<MainThreadDispatcher>();
    scene().Add<GameManager>().SetAppShell(&shell);
    AddOnlineComponents(scene(), shell, backend);
    List({});
    vendor.answers[kDeploy] = {R"({"request_id": "new"})"};
    vendor.answers[kOpenSession] = {R"({"session_id": "s/1"})"};
    vendor.answers["DELETE /v1/session/s%2F1"] = {};
    SetStatus(Server("new", "", kDeploying));
  }

  void List(const std::vector<Json>& servers) { vendor.answers[kList] = {Json{{"data", servers}}.dump()}; }
  void SetStatus(const Json& server) {
    vendor.answers["GET /v1/status/" + server.at("request_id").get<std::string>()] = {server.dump()};
  }

  // Clears up after the last search, as the game flow controller does.
  void Begin(const TableRule& rule) {
    // Leaving comes first because it sends requests of its own. The lists are cleared last, so
    // those requests are not counted for the new search. Without the reset of the flag, the new
    // connection would be refused as one made after leaving.
    Leave();
    NetworkController::instance->Disconnect();
    NetworkController::instance->ResetManualDisconnectionFlag();
    GameUtils::tableRule = rule;
    results.clear();
    vendor.requests.clear();
  }

  void Leave() {
    GameManager::instance->OnManualDisconnect();
    Advance(1s);
  }

  void SearchRandom(const TableRule& rule = kHoldEm) {
    Begin(rule);
    HalvernMatchmaker::instance->JoinOnlineRandom(rule.smallBlind, rule.selectedRuleMode, onFound, onConnected);
    Advance(100ms);
  }

  void SearchCode(const std::string& code) {
    // Starts without a rule, so whatever rule is there afterwards came from the table that was
    // found.
    Begin(kNoTableRule);
    HalvernMatchmaker::instance->JoinRoom(code, onFound, onConnected);
    Advance(100ms);
  }

  void Create(const std::string& code = "4821") {
    Begin(kHoldEm);
    HalvernMatchmaker::instance->CreateRoom(code, 50, RuleMode::Omaha, onFound, onConnected);
    Advance(100ms);
  }

  auto Count(const std::string& request) const { return std::ranges::count(vendor.requests, request); }

  // As the next launch would read it.
  static std::string StoredSession() {
    // Drops the copy in memory first, so the value is read from what was saved and not from what
    // was merely set.
    PreferenceStore::UnloadShared();
    return PreferenceStore::Shared().GetString("hostingSession");
  }

  FakeVendor vendor;
  FakeShell shell;
  RecordingDialogHost dialogs;
  Sdk::HttpBackend backend;
  Texts results;
  // Both callbacks write to one list, so the tests check their order and their number along with
  // their values.
  HalvernMatchmaker::FoundCallback onFound = [this](bool found) { results.emplace_back(found ? "found" : "none"); };
  HalvernMatchmaker::ConnectedCallback onConnected = [this](bool connected, const std::string& room) {
    results.push_back(connected ? room : "failed");
  };
  // Checks each line logged while a test runs, so the hosting token cannot slip into the log in
  // any of these scenarios.
  Subscription keepsTheToken = Log::onMessage.Subscribe(
      [](Log::Level, const std::string& line) { EXPECT_THAT(line, Not(HasSubstr(FakeVendor::kToken))); });
};

TEST(DeploymentTagTest, ReadsWhatItWritesAndNothingElse) {
  EXPECT_EQ(Table("online@3907", 5, RuleMode::TexasHoldEm).ToString(), "online@3907#5#0");
  EXPECT_EQ(Table::FromTag("online@3907#5#0")->onlineRoomCode, "3907");
  EXPECT_EQ(Table::FromTag("4821#50#1")->ToString(), "4821#50#1");
  // Covers missing parts, an empty code, a small blind that is no number or zero, rules outside
  // the range and a misplaced prefix. The last one is about overflow: the buy-in is 20 times the
  // small blind, and 107374183 times 20 is 2147483660, just above the largest 32-bit int,
  // 2147483647.
  for (const char* tag : {"", "4821", "4821#50", "#5#0", "4821#x#1", "4821#0#1", "4821#5#6", "4821#5#-1", "online#5#0",
                          "48@21#5#0", "4821#107374183#0"}) {
    EXPECT_FALSE(Table::FromTag(tag)) << tag;
  }
}

TEST_F(MatchmakingTest, ARandomSearchTakesTheFirstReadyTableThatFitsAndSkipsWhatItCannotRead) {
  // Each entry before j" fails for one reason: not ready, not a deployment, an unreadable tag, a
  // link without a usable port, a private room, other stakes, another rule, or six sessions in
  // use. The entry k would fit too, but comes later. The quote in the id must be escaped in the
  // request below.
  List({Server("a", "online@1000#5#0", kDeploying), 7, Json::object(), Server("b", "junk"), Server("c", 5),
        Server("d", "online@1001#5#0", kReady, 1, "no-port"), Server("e", "online@1002#5#0", kReady, 1, "host:70000"),
        Server("f", "4821#5#0"), Server("g", "online@1003#25#0"), Server("h", "online@1004#5#1"),
        Server("i", "online@1005#5#0", kReady, 6), Server("j\"", "online@3907#5#0", kReady, 5),
        Server("k", "online@1006#5#0")});
  SearchRandom();
  EXPECT_THAT(results, ElementsAre("found", "online@3907#5#0"));
  EXPECT_THAT(vendor.requests, ElementsAre(kList, kOpenSession));
  EXPECT_EQ(vendor.lastBodies[kOpenSession], "{\r\n\"app_name\": \"Poker_Qev\",\r\n\"ip_list\":[\"" +
                                                 Net::GetLocalIPAddress() +
                                                 "\"],\r\n\"deployment_request_id\":\"j\\\"\"\r\n}");
  EXPECT_EQ(GameUtils::tableRule, kHoldEm);

  // A Sit and Go with two sessions in use is passed over, although a Hold'em table was still taken
  // with five.
  List({Server("a", "online@1000#5#3", kReady, 2), Server("b", "online@1001#5#3", kReady, 1)});
  SearchRandom({RuleMode::SitAndGo, 500, 5});
  EXPECT_THAT(results, ElementsAre("found", "online@1001#5#3"));
}

TEST_F(MatchmakingTest, ACodeFindsItsTableAndBringsItsRuleIfThePlayerCanPay) {
  List({Server("a", "4821#50#1"), Server("b", "online@3907#5#0"), Server("c", "5555#5#0", kReady, 6)});
  SearchCode("3907");
  // The code is compared without the prefix, so a player can also enter the code of a random
  // table.
  EXPECT_THAT(results, ElementsAre("found", "online@3907#5#0"));
  // The buy-in follows from the tag: 20 times the small blind of 5 is 100.
  EXPECT_EQ(GameUtils::tableRule, TableRule(RuleMode::TexasHoldEm, 100, 5));
  for (const char* code : {"5555", "1234"}) {
    SearchCode(code);
    EXPECT_THAT(results, ElementsAre("none"));
  }

  // One coin short: the table has a small blind of 50, so its buy-in is 1000. The search then ends
  // in the dialog, and neither callback runs.
  PlayerPreference::setCoins(999);
  SearchCode("4821");
  EXPECT_THAT(results, IsEmpty());
  EXPECT_EQ(dialogs.lastMessage(), "Not enough coins to enter the table. Minimum buy-in is 1000.");
  dialogs.PressYes();
  EXPECT_THAT(shell.calls, ElementsAre("leave to menu"));
}

TEST_F(MatchmakingTest, AnUnusableListFailsTheSearch) {
  for (const FakeVendor::Answer& answer :
       {FakeVendor::Answer{R"({"data": []})", 500}, {"<html>"}, {R"({"data": 1})"}}) {
    vendor.answers[kList] = answer;
    SearchRandom();
    EXPECT_THAT(results, ElementsAre("none")) << answer.body;
  }
}

TEST_F(MatchmakingTest, ATableThatWasWaitedForKeepsTheBuyInUnlessItsStakesDiffer) {
  for (const auto& [tag, rule] :
       {std::pair{"online@3907#5#0", kHoldEm}, std::pair{"online@3907#10#1", TableRule(RuleMode::Omaha, 200, 10)}}) {
    List({Server("a", tag, kDeploying)});
    SetStatus(Server("a", tag, kDeploying));
    SearchRandom();
    Advance(3s);
    EXPECT_THAT(results, IsEmpty());
    SetStatus(Server("a", tag));
    // The status is asked for about once a second, so this leaves time for one more pass.
    Advance(1200ms);
    EXPECT_THAT(results, ElementsAre("found", tag));
    EXPECT_EQ(GameUtils::tableRule, rule);
  }
}

TEST_F(MatchmakingTest, TheWaitEndsAfterThirtyPassesOrWhenThePlayerLeaves) {
  List({Server("a/b", "4821#5#0", kDeploying)});
  SearchCode("4821");
  // Goes well past the thirty passes, so the count also shows that the polling has stopped.
  Advance(40s);
  EXPECT_THAT(results, ElementsAre("none"));
  EXPECT_EQ(Count("GET /v1/status/a%2Fb"), 30);

  SearchCode("4821");
  Leave();
  Advance(40s);
  // Leaving ends the wait with the same answer as running out of passes, and the single request
  // shows that no pass followed.
  EXPECT_THAT(results, ElementsAre("none"));
  EXPECT_EQ(Count("GET /v1/status/a%2Fb"), 1);
}

TEST_F(MatchmakingTest, ANewRoomIsDeployedAtOnceAndPolledUntilItIsReady) {
  Create("48\"21");
  // A new room needs no look at the list, so the deployment is the first request and so far the
  // only one.
  EXPECT_THAT(vendor.requests, ElementsAre(kDeploy));
  EXPECT_EQ(vendor.lastBodies[kDeploy],
            "{\r\n  \"app_name\": \"Poker_Qev\",\r\n  \"version_name\": \"\",\r\n  \"ip_list\":[\"" +
                Net::GetLocalIPAddress() + "\"],\r\n\"tags\":[\r\n\"48\\\"21#50#1\"\r\n]\r\n}");
  Advance(3s);
  EXPECT_EQ(Count(kNewStatus), 3);
  // The status carries another code than the one created. The room reported below is still the
  // player's own, so it was not read from this tag.
  SetStatus(Server("new", "4821#50#1"));
  Advance(2s);
  EXPECT_THAT(results, ElementsAre("found", "found", "48\"21"));
  EXPECT_EQ(EdgegapServerManager::instance->sessionId(), "s/1");

  Leave();
  Leave();
  EXPECT_EQ(Count("DELETE /v1/session/s%2F1"), 1);
  // The session is closed once, as the second time there is none left to close, while the request
  // to delete a ticket goes out on both occasions.
  EXPECT_EQ(Count("DELETE /v1/tickets/"), 2);
}

TEST_F(MatchmakingTest, WithNoTableToJoinARandomSearchDeploysOne) {
  SetStatus(Server("new", "online@3907#5#0"));
  // The code is drawn at random, four digits without a leading zero, so the test can check just
  // its form.
  SearchRandom();
  EXPECT_THAT(Json::parse(vendor.lastBodies[kDeploy]).at("tags").at(0).get<std::string>(),
              ::testing::MatchesRegex("online@[1-9][0-9]{3}#5#0"));
  Advance(2s);
  // Here the room comes from the tag in the status answer, without the stakes, and not from the
  // code that was drawn.
  EXPECT_THAT(results, ElementsAre("found", "online@3907"));
}

TEST_F(MatchmakingTest, ADeploymentThatFailsIsReported) {
  // Runs both ways of deploying a table against the current script and returns the last result of
  // each, since the two report the same trouble differently.
  const auto outcomes = [this] {
    Create();
    Advance(2s);
    const std::string ofRoom = results.back();
    SearchRandom();
    Advance(2s);
    return Texts{ofRoom, results.back()};
  };
  // The table is ready but its link cannot be used, so the search succeeds and the connection is
  // what fails.
  SetStatus(Server("new", "online@3907#5#0", kReady, 0, "no-port"));
  EXPECT_THAT(outcomes(), ElementsAre("failed", "failed"));
  SetStatus(Server("new", "", "Status.ERROR"));
  EXPECT_THAT(outcomes(), ElementsAre("none", "failed"));
  // Changes the status alone and leaves a body with a valid id, so the refusal has to be
  // recognised by the status.
  vendor.answers[kDeploy].status = 429;
  EXPECT_THAT(outcomes(), ElementsAre("none", "failed"));
  EXPECT_THAT(dialogs.dialogs, IsEmpty());
}

TEST_F(MatchmakingTest, AVendorThatIsUnreadableOrSilentEndsTheTable) {
  vendor.answers[kNewStatus] = {"<html>"};
  Create();
  Advance(2s);
  EXPECT_EQ(dialogs.lastMessage(), "Something went wrong");
  dialogs.PressYes();
  EXPECT_THAT(shell.calls, ElementsAre("leave to menu"));

  Begin(kHoldEm);
  // A request that gets no answer at all must be given up as well. The callbacks are empty here,
  // and the dialog has to come without them.
  vendor.answers[kDeploy].neverComes = true;
  HalvernMatchmaker::instance->CreateRoom("4821", 5, RuleMode::Omaha, {}, {});
  FrameLoop::Advance(21s);
  EXPECT_EQ(dialogs.dialogs.size(), 2);
}

TEST_F(MatchmakingTest, AnswersThatComeAfterThePlayerHasLeftLeadNowhere) {
  const auto leaveAtOnce = [this] {
    GameManager::instance->OnManualDisconnect();
    // Lifts the block on connections right away, so it cannot be what stops the late answers. The
    // components have to know that the answer belongs to something the player has left.
    NetworkController::instance->ResetManualDisconnectionFlag();
    Advance(5s);
  };
  Begin(kHoldEm);
  HalvernMatchmaker::instance->JoinOnlineRandom(5, RuleMode::TexasHoldEm, onFound, onConnected);
  leaveAtOnce();
  EXPECT_EQ(Count(kDeploy), 0);

  HalvernMatchmaker::instance->CreateRoom("4821", 5, RuleMode::Omaha, {}, onConnected);
  leaveAtOnce();
  EXPECT_EQ(Count(kNewStatus), 0);

  EdgegapServerManager::instance->CreateSession("a");
  leaveAtOnce();
  // The vendor opened the session although the player had gone, so its late id is used to close it
  // instead of being dropped.
  EXPECT_THAT(vendor.requests, Contains("DELETE /v1/session/s%2F1"));
  EXPECT_THAT(results, IsEmpty());
}

TEST_F(MatchmakingTest, ASessionIsKeptUntilTheVendorHasClosedIt) {
  EdgegapServerManager::instance->CreateSession("a");
  Step();
  vendor.answers["DELETE /v1/session/s%2F1"].status = 500;
  Leave();
  // A failed delete leaves the id in place. That is what allows the second attempt at shutdown
  // and, when this fails too, the one at the next launch.
  EXPECT_EQ(EdgegapServerManager::instance->sessionId(), "s/1");
  Application::Shutdown();
  Step();
  EXPECT_EQ(Count("DELETE /v1/session/s%2F1"), 2);
  EXPECT_EQ(StoredSession(), "s/1");
}

// What a killed app, or one whose last delete failed, left stored is closed at the next launch, tried again while the
// host cannot be reached, and stays stored until the host has closed it or knows it no more.
TEST_F(MatchmakingTest, ALaunchClosesTheSessionLeftStoredAndKeepsItUntilTheHostHasClosedIt) {
  // Ends the running app first, so that what is stored next is found by the new manager as
  // something left over.
  Application::Shutdown();
  PreferenceStore::Shared().SetString("hostingSession", "old");
  PreferenceStore::Shared().Save();
  PreferenceStore::UnloadShared();
  // Nobody answers at this address, so the first attempt fails without reaching the fake vendor
  // and is missing from the counts below.
  const std::string vendorUrl = std::exchange(Settings::Get().hostingUrl, "http://127.0.0.1:9");
  scene().Add<EdgegapServerManager>();
  Step();
  EXPECT_EQ(StoredSession(), "old");

  Settings::Get().hostingUrl = vendorUrl;
  vendor.answers["DELETE /v1/session/old"].status = 503;
  Advance(30s);
  EXPECT_EQ(Count("DELETE /v1/session/old"), 1);
  EdgegapServerManager::instance->CreateSession("a");
  Step();
  // The new session takes the place in the store, but the old one is not forgotten: it is back
  // there as soon as the new one is closed.
  EXPECT_EQ(StoredSession(), "s/1");
  EdgegapServerManager::instance->DeleteSession();
  Step();
  EXPECT_EQ(StoredSession(), "old");

  vendor.answers.erase("DELETE /v1/session/old");  // it has gone with its server
  Advance(30s);
  EXPECT_EQ(StoredSession(), "");
  // Two intervals more without a third request show that the retries end once the session is gone.
  Advance(60s);
  EXPECT_EQ(Count("DELETE /v1/session/old"), 2);
}

TEST_F(MatchmakingTest, ATicketDescribesTheTableAndGoesToItsOwnMatchmaker) {
  // Both matchmakers are played by the one fake vendor, and the path in front tells which of them
  // was asked.
  Settings::Get().randomTicketsUrl = Settings::Get().hostingUrl + "/random";
  vendor.answers["POST /random/v1/tickets"] = {R"({"data": {"ticket_id": "t1", "assignment": null}})"};
  auto& tickets = scene().Add<EdgegapMatchmaker>();
  const auto file = [&](GameMode mode, int roomCode) {
    tickets.CreateATicket(mode, roomCode, RuleMode::Omaha, 25, onFound);
    Step();
  };
  file(GameMode::OnlinePrivate, 480);
  file(GameMode::OnlinePrivate, 4807);
  file(GameMode::OnlineRandom, 4807);
  // No answer is scripted for the matchmaker of private rooms, so its tickets end with none,
  // though the body that was sent is still recorded.
  EXPECT_THAT(results, ElementsAre("none", "none", "found"));
  const std::string head = R"({"edgegap_profile_id":"ffa","app":"Poker_Qev","matchmaking_data":{"selector_data":)";
  EXPECT_EQ(vendor.lastBodies["POST /v1/tickets"], head + R"({"roomcodea":"4","roomcodeb":"8","roomcodec":"7"}}})");
  EXPECT_EQ(vendor.lastBodies["POST /random/v1/tickets"], head + R"({"rulemode":"omaha","smallBlind":"25"}}})");

  tickets.OnDeleteTicket();
  Step();
  // The deletion must go to the matchmaker that issued the ticket t1, here the random one.
  EXPECT_EQ(vendor.requests.back(), "DELETE /random/v1/tickets/t1");
}

}  // namespace
}  // namespace Poker::Testing
