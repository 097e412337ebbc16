// The table server as the program it is deployed as.
#include <enet/enet.h>

#include <csignal>
#include <set>
#include <span>
#include <thread>

#include "online/Refusals.h"
#include "platform/runtime/FrameLoop.h"
#include "support/ChildProcess.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedPlayer.h"

namespace Poker::Testing {
namespace {

using Net::NetworkManager;

// Connections from one address that never say a word, and are dialled again as soon as they are lost. It speaks ENet
// directly, as an attacker would, on a clock of its own: ENet has one for the whole process, which the game's transport
// sets at each of its calls, so the crowd sets it before each of its own.
class SilentCrowd {
 public:
  SilentCrowd(const char* from, std::uint16_t port, std::size_t size) {
    ENetAddress own{.host = ENET_HOST_ANY, .port = 0};
    enet_address_set_host_ip(&own, from);
    _host.reset(enet_host_create(&own, size, 1, 0, 0));
    enet_address_set_host_ip(&_server, "127.0.0.1");
    _server.port = port;
  }

  // The most connections that it has had up at one time.
  std::size_t mostUp() const { return _mostUp; }
  // Connections that the server let in and then cut.
  int cut() const { return _cut; }

 private:
  void Press() {
    enet_time_set(static_cast<enet_uint32>((std::chrono::steady_clock::now() - _began) / 1ms));
    ENetEvent event;
    while (enet_host_service(_host.get(), &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) _up.insert(event.peer);
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) _cut += static_cast<int>(_up.erase(event.peer));
    }
    _mostUp = std::max(_mostUp, _up.size());
    for (const ENetPeer& peer : std::span(_host->peers, _host->peerCount)) {
      if (peer.state != ENET_PEER_STATE_DISCONNECTED) continue;
      // Finds a connection that the server has dropped, or never answered, within a second.
      enet_peer_timeout(enet_host_connect(_host.get(), &_server, 1, 0), 0, 500, 1000);
    }
    enet_host_flush(_host.get());
  }

  const std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
  std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> _host{nullptr, &enet_host_destroy};
  ENetAddress _server{};
  std::set<const ENetPeer*> _up;
  std::size_t _mostUp = 0;
  int _cut = 0;
  Subscription _eachFrame = FrameLoop::onPoll.Subscribe(this, &SilentCrowd::Press);
};

class TableServerProcessTest : public RuntimeTest {
 protected:
  // Started by hand: nobody would delete it.
  ChildProcess Start(int port) const {
    // With drivers that do not exist, opening a window or a sound device would fail.
    return {std::filesystem::read_symlink("/proc/self/exe").parent_path() / "poker",
            {{"POKER_ROLE", "server"},
             {"POKER_PORT", std::to_string(port)},
             {"POKER_DATA_DIR", dataFolder.path()},
             {"ARBITRIUM_DELETE_URL", ""},
             {"SDL_VIDEODRIVER", "none"},
             {"SDL_AUDIODRIVER", "none"}}};
  }

  static std::uint16_t PortOf(ChildProcess& server) {
    const std::string announcement = server.ReadLine().value_or("");
    EXPECT_TRUE(announcement.starts_with("listening ")) << announcement;
    return announcement.starts_with("listening ") ? std::stoi(announcement.substr(announcement.find(' '))) : 0;
  }

  // The server runs in real time, so the players wait for its packets while the test's clock stands still.
  static bool Await(const std::function<bool()>& done, Duration patience = ChildProcess::kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(2ms);
      FrameLoop::Step(0ms);
    }
    return done();
  }

  static void Pause(Duration span) {
    Await([] { return false; }, span);
  }

  static PlayerScript Script(const std::string& account, GameMode mode = GameMode::OnlinePrivate) {
    return {
        .info = {
            .gameMode = mode, .userID = account, .coins = 500, .smallBlind = 5, .minBuyIn = 500, .roomCode = "4821"}};
  }

  static bool IsSeated(const ScriptedPlayer& player) {
    return player.own() != nullptr && player.session().players.Contains(Net::Text64(player.account()));
  }
};

TEST_F(TableServerProcessTest, ServesUntilSigtermAndThenTellsItsPlayers) {
  ChildProcess server = Start(0);
  const std::uint16_t port = PortOf(server);
  EXPECT_EQ(Start(port).Wait(), EXIT_FAILURE);

  ScriptedPlayer ann(port, Script("ann", GameMode::OnlineRandom));
  ASSERT_TRUE(Await([&] { return IsSeated(ann); }));

  EXPECT_EQ(server.End(SIGTERM), EXIT_SUCCESS);
  EXPECT_TRUE(Await([&] { return ann.wasToldOfShutdown; }));
  EXPECT_TRUE(std::filesystem::is_empty(dataFolder.path()));
}

TEST_F(TableServerProcessTest, PlayersGetInWhileSilentConnectionsFromOneAddressKeepTrying) {
  ChildProcess server = Start(0);
  const std::uint16_t port = PortOf(server);
  const SilentCrowd crowd("127.0.0.2", port, 70);
  Pause(1s);

  ScriptedPlayer ann(port, Script("ann"));
  EXPECT_TRUE(Await([&] { return IsSeated(ann); }));
  // Long enough for the server to have cut the crowd's first connections, and the crowd to have dialled again.
  Pause(NetworkManager::kGreetingPatience + 2s);
  ScriptedPlayer bob(port, Script("bob"));
  EXPECT_TRUE(Await([&] { return IsSeated(bob); }));

  EXPECT_GT(crowd.cut(), 0);
  // A cut connection still looks up to the crowd until its time-out.
  EXPECT_LE(crowd.mostUp(), 2 * NetworkManager::kMaxConnectionsPerAddress);
}

TEST_F(TableServerProcessTest, AClientOverTheMessageLimitIsToldWhyAndAnHonestOneLosesNothing) {
  ChildProcess server = Start(0);
  ScriptedPlayer ann(PortOf(server), Script("ann"));
  ASSERT_TRUE(Await([&] { return IsSeated(ann); }));
  std::vector<int> answers;
  ann.own()->SendTimeBackToClientClientRpc.Handle([&](int square) { answers.push_back(square); });
  const auto ask = [&](int count) {
    for (int i = 0; i < count; ++i) ann.own()->AskForTimeServerRpc(i);
  };

  // The first pause also lets the second of the player's own greeting pass.
  constexpr int kSeconds = 3;
  for (int second = 0; second < kSeconds; ++second) {
    Pause(1500ms);
    ask(NetworkManager::kMaxMessagesPerSecond);
  }
  EXPECT_TRUE(Await([&] { return answers.size() == kSeconds * NetworkManager::kMaxMessagesPerSecond; }));

  ask(NetworkManager::kMaxMessagesPerSecond + 1);
  EXPECT_TRUE(Await([&] { return !ann.isConnected(); }));
  EXPECT_EQ(ann.refusal(), NetworkManager::kTooManyMessages);
  EXPECT_LE(answers.size(), (kSeconds + 1) * NetworkManager::kMaxMessagesPerSecond);
}

TEST_F(TableServerProcessTest, AWrongRoomCodeIsRefusedAsSuch) {
  ChildProcess server = Start(0);
  const std::uint16_t port = PortOf(server);
  ScriptedPlayer ann(port, Script("ann"));
  ASSERT_TRUE(Await([&] { return IsSeated(ann); }));

  PlayerScript stranger = Script("bob");
  stranger.info.roomCode = "1111";
  ScriptedPlayer bob(port, stranger);
  EXPECT_TRUE(Await([&] { return !bob.network.isClient(); }));
  EXPECT_EQ(bob.refusal(), Refusals::kWrongRoomCode);
}

TEST_F(TableServerProcessTest, WithoutADeleteAddressAnEmptiedTableEndsItsOwnProcess) {
  ChildProcess server = Start(0);
  PlayerScript script = Script("ann", GameMode::OnlineRandom);
  script.info.ruleMode = RuleMode::SitAndGo;
  ScriptedPlayer ann(PortOf(server), script);
  ASSERT_TRUE(Await([&] { return IsSeated(ann); }));

  ann.Leave();
  EXPECT_TRUE(Await([&] { return !ann.network.isClient(); }));
  EXPECT_EQ(server.Wait(5s), EXIT_SUCCESS);
}

}  // namespace
}  // namespace Poker::Testing
