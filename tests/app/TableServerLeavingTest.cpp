#include <httplib.h>

#include <mutex>
#include <thread>

#include "TableServerTest.h"
#include "online/Refusals.h"

namespace Poker::Testing {
namespace {

using ::testing::ElementsAre;

// Stands where the hosting vendor does, and writes down each DELETE as "path authorization".
class Vendor {
 public:
  Vendor() {
    _server.Delete(".*", [this](const httplib::Request& request, httplib::Response&) {
      const std::scoped_lock lock(_mutex);
      _deletes.push_back(request.target + " " + request.get_header_value("authorization"));
    });
    _server.set_keep_alive_max_count(1);
    Settings& settings = Settings::Get();
    settings.hostingUrl = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
    settings.hostingToken = "api";
    settings.selfDeleteUrl = settings.hostingUrl + "/self";
    settings.selfDeleteToken = "own";
    _thread = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  ~Vendor() { _server.stop(); }

  std::vector<std::string> deletes() {
    const std::scoped_lock lock(_mutex);
    return _deletes;
  }

 private:
  httplib::Server _server;
  std::mutex _mutex;
  std::vector<std::string> _deletes;
  std::jthread _thread;
};

TEST_F(TableServerTest, APlayerWhoIsBackInTheLastSecondKeepsSeatAndCards) {
  const auto seated = StartPrivateGame({"ann", "bob", "cat"});
  ASSERT_TRUE(AdvanceUntil([&] { return seated[0]->turn.has_value(); }));
  const std::vector<int> cards = engine().GetPlayer(2)->cardsInHand();
  seated[2]->network.Shutdown();
  Advance(64.5s);

  PlayerScript thief = Script("cat");
  thief.device = 1;
  EXPECT_EQ(Connect(thief).refusal(), "Can no longer reconnect.");

  // Short of coins, too: those are on the table.
  table.coins = 0;
  ScriptedPlayer& cat = Connect("cat");
  EXPECT_EQ(cat.own(), nullptr);
  Advance(2.1s);
  ASSERT_NE(cat.own(), nullptr);
  EXPECT_EQ(cat.seat(), 2);
  cat.session().FetchGameDataServerRpc();
  Settle();
  EXPECT_EQ(cat.snapshots.at(0).playerStates.at(2).cardsInHand, cards);
  Advance(70s);
  EXPECT_THAT(listed(), ElementsAre("ann", "bob", "cat"));
}

TEST_F(TableServerTest, ANewConnectionTakesOverFromOneThatStillSeemsAlive) {
  const auto seated = StartPrivateGame({"ann", "bob"});
  ScriptedPlayer& again = Connect("bob");
  EXPECT_EQ(seated[1]->refusal(), Refusals::kConnectedElsewhere);
  Advance(70s);
  EXPECT_NE(again.own(), nullptr);
}

TEST_F(TableServerTest, APlayerWhoStaysAwayIsRemovedAfterSixtyFiveSeconds) {
  const auto seated = StartPrivateGame({"ann", "bob", "cat"}, Style::Passive);
  seated[1]->network.Shutdown();
  Advance(10s);
  // Coming back and going again before the hand-back starts the wait afresh, and no more than that.
  Connect("bob").network.Shutdown();
  Advance(64.8s);
  EXPECT_THAT(listed(), ElementsAre("ann", "bob", "cat"));
  Advance(0.4s);
  EXPECT_THAT(listed(), ElementsAre("ann", "cat"));
  EXPECT_EQ(seated[0]->PlayerOf("bob"), nullptr);
  ASSERT_TRUE(AwaitSeatList(*seated[0]));
  EXPECT_THAT(Accounts(seated[0]->seatLists.back()), ElementsAre("ann", "cat"));
}

TEST_F(TableServerTest, AJoinerWhoGoesBeforeItIsSeatedIsStillRemoved) {
  StartPrivateGame({"ann", "bob"}, Style::Passive);
  Connect("leaver").Leave();
  Connect("dropper").network.Shutdown();
  Advance(67s);
  EXPECT_THAT(listed(), ElementsAre("ann", "bob", "dropper"));
  Advance(2s);
  EXPECT_THAT(listed(), ElementsAre("ann", "bob"));
}

TEST_F(TableServerTest, AnEmptyTableReleasesSessionsAndDeletesItselfUnlessSomebodyComes) {
  Vendor vendor;
  table.gameMode = GameMode::OnlinePrivate;
  for (const char* sessionId : {"../deploy?x=1", "..", ""}) {
    Advance(64s);
    PlayerScript script = Script("ann");
    script.sessionId = sessionId;
    ScriptedPlayer& ann = Connect(script);
    Advance(kArrival);
    ann.Leave();
    Settle();
  }
  Advance(64.8s);
  EXPECT_TRUE(isUp());
  Advance(0.3s);
  EXPECT_FALSE(isUp());
  EXPECT_FALSE(Application::quitRequested());
  EXPECT_THAT(vendor.deletes(), ElementsAre("/v1/session/..%2Fdeploy%3Fx%3D1 token api", "/self own"));
}

TEST_F(TableServerTest, AnEmptySitAndGoShutsDownAtOnce) {
  table.ruleMode = RuleMode::SitAndGo;
  for (ScriptedPlayer* player : StartPrivateGame({"ann", "bob"})) {
    EXPECT_TRUE(isUp());
    player->Leave();
    Settle();
  }
  EXPECT_FALSE(isUp());
  Advance(60s);
}

TEST_F(TableServerTest, AGameThatWouldStartWithoutPlayersShutsTheServerDown) {
  ScriptedPlayer& ann = Connect("ann");
  Advance(kArrival);
  ann.Leave();
  Advance(6s);
  EXPECT_FALSE(isUp());
}

TEST_F(TableServerTest, AWonPrivateTableWaitsFiveMinutesForAnotherPlayerAndThenQuits) {
  const auto seated = StartPrivateGame({"ann", "bob"}, Style::Passive);
  ScriptedPlayer& ann = *seated[0];
  const auto awaitWinner = [&](int times) {
    return AdvanceUntil([&] { return ann.Count(Core::GameEvent::TableWinner) == times; }, 120s);
  };
  Advance(5s);
  seated[1]->Leave();
  ASSERT_TRUE(awaitWinner(1));
  EXPECT_EQ(ann.session().shutdownTimer.value(), 299);

  Advance(290s);
  ScriptedPlayer& cat = Connect("cat");
  ASSERT_TRUE(AwaitSeatList(cat));
  EXPECT_THAT(Accounts(cat.seatLists[0]), ElementsAre("ann", "cat"));
  Advance(5s);
  cat.Leave();
  ASSERT_TRUE(awaitWinner(2));

  Advance(299.5s);
  EXPECT_EQ(ann.session().shutdownTimer.value(), 0);
  EXPECT_FALSE(ann.wasToldOfShutdown);
  Advance(1s);
  EXPECT_TRUE(ann.wasToldOfShutdown && isUp());
  Advance(1s);
  EXPECT_TRUE(Application::quitRequested() && !isUp());
}

}  // namespace
}  // namespace Poker::Testing
