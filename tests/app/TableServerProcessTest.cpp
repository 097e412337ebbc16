// The table server as the program it is deployed as.
#include <enet/enet.h>
#include <sys/socket.h>

#include <csignal>
#include <set>
#include <span>
#include <thread>

#include "online/Refusals.h"
#include "platform/runtime/FrameLoop.h"
#include "support/ChildProcess.h"
#include "support/ForgedRequests.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedPlayer.h"

namespace Poker::Testing {
namespace {

using Net::NetworkManager;
using WallClock = std::chrono::steady_clock;
using EnetHost = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;

// ENet has one clock for the whole process, which the game's transport sets at each of its calls. What speaks ENet
// directly here sets it to the real time before each of its own.
void SetEnetClockToRealTime() {
  static const WallClock::time_point began = WallClock::now();
  enet_time_set(static_cast<enet_uint32>((WallClock::now() - began) / 1ms));
}

EnetHost MakeHost(const char* from, std::size_t peers) {
  ENetAddress own{.host = ENET_HOST_ANY, .port = 0};
  enet_address_set_host_ip(&own, from);
  return {enet_host_create(&own, peers, 1, 0, 0), &enet_host_destroy};
}

ENetAddress Loopback(std::uint16_t port) {
  ENetAddress server{.host = ENET_HOST_ANY, .port = port};
  enet_address_set_host_ip(&server, "127.0.0.1");
  return server;
}

// Connections from one address that never say a word, and are dialled again as soon as they are lost. It speaks ENet
// directly, as an attacker would, on a clock of its own: ENet has one for the whole process, which the game's transport
// sets at each of its calls, so the crowd sets it before each of its own.
class SilentCrowd {
 public:
  SilentCrowd(const char* from, std::uint16_t port, std::size_t size)
      : _host(MakeHost(from, size)), _server(Loopback(port)) {}

  // The most connections that it has had up at one time.
  std::size_t mostUp() const { return _mostUp; }
  // Connections that the server let in and then cut.
  int cut() const { return _cut; }

 private:
  void Press() {
    SetEnetClockToRealTime();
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

  EnetHost _host;
  ENetAddress _server;
  std::set<const ENetPeer*> _up;
  std::size_t _mostUp = 0;
  int _cut = 0;
  Subscription _eachFrame = FrameLoop::onPoll.Subscribe(this, &SilentCrowd::Press);
};

// Forged requests for all of a server's connections, 8 from each of 8 addresses, sent again every second while asked.
class ForgedVolleys {
 public:
  explicit ForgedVolleys(std::uint16_t port) : requests(port, 8, NetworkManager::kMaxConnectionsPerAddress) {}

  ForgedRequests requests;
  bool repeats = true;

 private:
  void Press() {
    if (!repeats || WallClock::now() < _next) return;
    requests.Volley();
    _next = WallClock::now() + 1s;
  }

  WallClock::time_point _next = WallClock::now();
  Subscription _eachFrame = FrameLoop::onPoll.Subscribe(this, &ForgedVolleys::Press);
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

  // Whether an ENet connection from that address is made within `patience`; it says nothing once it is.
  static bool Dials(const char* from, std::uint16_t port, Duration patience) {
    const EnetHost host = MakeHost(from, 1);
    const ENetAddress server = Loopback(port);
    SetEnetClockToRealTime();
    enet_host_connect(host.get(), &server, 1, 0);
    bool isConnected = false;
    return Await(
        [&] {
          SetEnetClockToRealTime();
          ENetEvent event;
          while (enet_host_service(host.get(), &event, 0) > 0) isConnected |= event.type == ENET_EVENT_TYPE_CONNECT;
          return isConnected;
        },
        patience);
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

TEST_F(TableServerProcessTest, HalfMadeHandshakesFromForgedAddressesKeepNoNewcomerWaitingAndSoonLetGo) {
  ChildProcess server = Start(0);
  const std::uint16_t port = PortOf(server);
  ForgedVolleys forger(port);
  Pause(1500ms);

  constexpr Duration kLongestWait = 5s;
  ScriptedPlayer ann(port, Script("ann"));
  EXPECT_TRUE(Await([&] { return IsSeated(ann); }, kLongestWait));
  // From an address that holds its share of the forged requests.
  EXPECT_TRUE(Dials(ForgedRequests::Address(0).c_str(), port, kLongestWait));
  Pause(600ms);
  ScriptedPlayer bob(port, Script("bob"));
  EXPECT_TRUE(Await([&] { return IsSeated(bob); }, kLongestWait));

  // Until it gives them up, the server resends its answers to the forged addresses.
  forger.repeats = false;
  Pause(Net::Transport::kHandshakePatience + 500ms);
  EXPECT_TRUE(IsSeated(ann) && IsSeated(bob));
  EXPECT_GT(forger.requests.TakeReplies(), 0);
  Pause(1500ms);
  EXPECT_EQ(forger.requests.TakeReplies(), 0);
}

TEST_F(TableServerProcessTest, ClientsThatKeepToTheRateStayHoweverTheirMessagesBunchAndOneWellAboveItGoes) {
  ChildProcess server = Start(0);
  const std::uint16_t port = PortOf(server);
  constexpr int kRate = NetworkManager::kMaxMessagesPerSecond;
  const auto count = [](Duration span, int perSecond) { return static_cast<int>(span * perSecond / 1s); };
  struct Sender {
    const char* account;
    // How many of its messages have left it after so long.
    std::function<int(Duration)> due;
    bool staysConnected;
    std::unique_ptr<ScriptedPlayer> player{};
    int sent = 0;
    int answered = 0;
  };
  std::vector<Sender> senders;
  senders.push_back({"evenly at the rate", [&](Duration t) { return count(t, kRate); }, true});
  senders.push_back({"three quarters of the rate at the start of each second",
                     [](Duration t) { return static_cast<int>(48 * (t / 1s + 1)); }, true});
  // A second's messages held up on the way and delivered with the next second's, every other second.
  senders.push_back({"at the rate, held up every other second",
                     [&](Duration t) {
                       const auto second = t / 1s;
                       const Duration within = t - second * 1s;
                       const int held = second % 2 == 0 && within < 900ms ? count(within, kRate) : 0;
                       return count(t, kRate) - held;
                     },
                     true});
  senders.push_back({"twice the rate", [&](Duration t) { return count(t, 2 * kRate); }, false});

  for (Sender& sender : senders) {
    sender.player = std::make_unique<ScriptedPlayer>(port, Script(sender.account));
    ASSERT_TRUE(Await([&] { return IsSeated(*sender.player); }));
    sender.player->own()->SendTimeBackToClientClientRpc.Handle([&sender](int) { ++sender.answered; });
  }
  // The allowance of each is whole again after its greeting.
  Pause(1s);

  constexpr Duration kSpan = 5s;
  const auto began = WallClock::now();
  const auto keepSending = [&] {
    const auto elapsed = std::chrono::duration_cast<Duration>(WallClock::now() - began);
    for (Sender& sender : senders) {
      for (const int due = sender.due(elapsed); sender.player->isConnected() && sender.sent < due; ++sender.sent) {
        sender.player->own()->AskForTimeServerRpc(sender.sent);
      }
    }
    return elapsed >= kSpan;
  };
  EXPECT_TRUE(Await(keepSending, kSpan + 1s));
  for (Sender& sender : senders) {
    SCOPED_TRACE(sender.account);
    if (sender.staysConnected) {
      EXPECT_TRUE(Await([&] { return sender.answered == sender.sent || !sender.player->isConnected(); }));
      EXPECT_TRUE(sender.player->isConnected());
      EXPECT_EQ(sender.answered, sender.sent);
    } else {
      EXPECT_FALSE(sender.player->isConnected());
      EXPECT_EQ(sender.player->refusal(), NetworkManager::kTooManyMessages);
      EXPECT_LT(sender.answered, sender.sent);
      EXPECT_LT(sender.sent, sender.due(3s));
    }
  }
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

  ask(NetworkManager::kMaxMessagesAtOnce + 1);
  EXPECT_TRUE(Await([&] { return !ann.isConnected(); }));
  EXPECT_EQ(ann.refusal(), NetworkManager::kTooManyMessages);
  EXPECT_LE(answers.size(), kSeconds * NetworkManager::kMaxMessagesPerSecond + NetworkManager::kMaxMessagesAtOnce);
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
