/*
 * Runs a server and its clients in one process and checks what reaches each side's objects. Each
 * side has its own manager, whose factories make probes that log the calls, score changes and
 * ownership changes they see; a test acts on one side's probe, steps the frame loop and reads the
 * logs of the others. For what a well-behaved manager would not send, tests use a bare transport
 * or forged requests. The wire tests at the end need no connection and check the encoding by
 * itself.
 */
#include <gmock/gmock.h>

#include <deque>

#include "platform/net/NetworkManager.h"
#include "platform/net/RemoteCall.h"
#include "platform/net/Replicated.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Task.h"
#include "support/ForgedRequests.h"
#include "support/Mutate.h"
#include "support/RuntimeTest.h"

namespace Poker::Net {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An object with one member of each kind, which writes down what happens to it.
struct Probe final : NetworkObject {
  Probe() {
    // Notes the score as it stands when the call arrives, which shows whether calls and changes
    // keep their order.
    shout.Handle([this](const std::string& text) { Note("shout " + text + " at " + std::to_string(score.value())); });
    ask.Handle(
        [this](ClientId caller, int number) { Note(std::to_string(caller) + " asks " + std::to_string(number)); });
    command.Handle([this](ClientId) { Note("command"); });
    onScore = score.onValueChanged.Subscribe(
        [this](int from, int to) { Note("score " + std::to_string(from) + ">" + std::to_string(to)); });
  }

  std::string_view typeName() const override { return "Probe"; }
  void OnGainedOwnership() override { Note("gained"); }
  void OnLostOwnership() override { Note("lost"); }
  void Note(std::string line) { log.push_back(std::move(line)); }

  // Variables and calls are numbered separately from 0 in the order declared here: score 0, motto
  // 1, list 2, and shout 0, ask 1, command 2. Tests that build messages by hand use these numbers,
  // so reordering the members would break them.
  Replicated<int> score{*this, 7};
  Replicated<Text64> motto{*this, {}, WriteRight::Owner};
  ReplicatedList<int> list{*this};
  ClientCall<std::string> shout{*this};
  ServerCall<int> ask{*this};
  ServerCall<> command{*this, CallRight::Owner};

  std::vector<std::string> log;
  Subscription onScore;
};

struct Side {
  Side() {
    // One factory serves both players and replicas. The manager owns the probe it is given; the
    // side keeps a handle, which turns false once the probe is destroyed.
    manager.replicaFactories["Probe"] = manager.playerFactory = [this] {
      auto probe = std::make_unique<Probe>();
      probes.emplace_back(probe.get());
      return probe;
    };
    onGone = manager.onClientDisconnected.Subscribe([this](ClientId client) { gone.push_back(client); });
  }

  NetworkManager manager;
  std::vector<Handle<Probe>> probes;
  // On the server these are the clients that left; on a client, its own id once it loses the
  // server.
  std::vector<ClientId> gone;
  Subscription onGone;
};

class NetworkObjectsTest : public Testing::RuntimeTest {
 protected:
  void SetUp() override {
    server.manager.approvalCallback = [this](const ApprovalRequest& request) -> ApprovalResponse {
      // Refuses an empty payload, and keeps the request for tests to look at.
      lastRequest = request;
      return {.approved = !request.payload.empty(), .createPlayerObject = true, .reason = "Say something."};
    };
    ASSERT_TRUE(server.manager.StartServer());
  }

  // The server's port is known only once it has started.
  Endpoint serverEndpoint() const { return {.port = server.manager.transport()->localPort()}; }

  Side& Connect(Bytes payload = {1}) {
    // A deque, since adding to its end leaves references to earlier sides valid, and a side's
    // callbacks hold its address.
    Side& client = clients.emplace_back();
    client.manager.endpoint = serverEndpoint();
    client.manager.connectionPayload = std::move(payload);
    client.manager.connectionSecret = {9, 9};
    EXPECT_TRUE(client.manager.StartClient());
    Settle();
    return client;
  }

  // A peer below the manager, which sends what it likes and never says that it is alive.
  std::unique_ptr<Transport> ConnectRaw() {
    auto raw = Transport::Connect(serverEndpoint());
    Step();
    while (raw->Poll()) continue;
    Step();
    return raw;
  }

  static void Settle() {
    // Several short frames, as a handshake or a call with its reply needs more than one; 8 ms in
    // all stays far from the timeouts.
    for (int frame = 0; frame < 8; ++frame) Step(1ms);
  }

  Side server;
  std::deque<Side> clients;
  ApprovalRequest lastRequest;
};

TEST_F(NetworkObjectsTest, ApprovalSeesPayloadAndSecretAndARefusalCarriesItsReason) {
  Side& welcome = Connect({1, 2, 3});
  EXPECT_EQ(lastRequest.payload, (Bytes{1, 2, 3}));
  EXPECT_EQ(lastRequest.secret, (Bytes{9, 9}));
  EXPECT_EQ(welcome.manager.localClientId(), lastRequest.clientId);
  EXPECT_TRUE(welcome.probes.at(0)->isLocalPlayer());

  Side& refused = Connect({});
  EXPECT_EQ(refused.manager.disconnectReason(), "Say something.");
  // The refused client hears of its own end, while the server never counted it as connected and so
  // reports no one gone.
  EXPECT_EQ(refused.gone.size(), 1U);
  EXPECT_THAT(refused.probes, IsEmpty());
  EXPECT_THAT(server.gone, IsEmpty());
}

TEST_F(NetworkObjectsTest, ChangesAndCallsArriveInOrderOneFrameLaterAndALateClientGetsTheState) {
  Side& early = Connect();
  Probe& probe = *server.probes[0].get();
  // Makes the changes inside a frame, as a game would, so that they leave together at its end.
  CallAfter(0s, {}, [&] {
    probe.score.Set(1);
    probe.shout("a");
    probe.score.Set(2);
    // Setting the value it already has is no change and adds nothing to the log.
    probe.score.Set(2);
    probe.shout("b");
    probe.list.Add(4);
    probe.list.Add(5);
    probe.list.Remove(4);
  });
  Step();
  Step();
  EXPECT_THAT(early.probes[0]->log, ElementsAre("score 7>1", "shout a at 1", "score 1>2", "shout b at 2"));

  Side& late = Connect();
  EXPECT_EQ(late.probes[0]->score.value(), 2);
  EXPECT_THAT(late.probes[0]->list.value(), ElementsAre(5));
  // The state comes with the object, without replaying old calls or reporting changes.
  EXPECT_THAT(late.probes[0]->log, IsEmpty());

  // Far larger than one network packet, so it has to be split and put together again.
  probe.shout(std::string(20'000, 'x'));
  Settle();
  EXPECT_GT(late.probes[0]->log.at(0).size(), 20'000U);
}

TEST_F(NetworkObjectsTest, OnlyTheOwnerWritesOrCommandsAndTheServerMayTurnAValueDown) {
  Side& owner = Connect();
  Side& other = Connect();
  server.probes[0]->motto.AcceptOnly([](const Text64& motto) { return motto.str() != "rude"; });
  owner.probes[0]->motto.Set(Text64("fine"));
  // The server turns this down, so the earlier value stands on both sides.
  owner.probes[0]->motto.Set(Text64("rude"));
  owner.probes[0]->score.Set(99);
  owner.probes[0]->command();
  // Lets the owner's command arrive before the other client speaks, which fixes the order of the
  // log.
  Settle();
  other.probes[0]->command();
  // Anyone may ask, but the command just above is the owner's alone and must leave no trace.
  other.probes[0]->ask(5);

  // The sender's own checks prove nothing, so a third client forges the packets.
  const auto forger = ConnectRaw();
  const ObjectId id = server.probes[0]->objectId();
  // The first call comes before the greeting and must be ignored. The rest come from a greeted
  // client that owns no part of this object: writes, a call meant for clients, a removal, a claim
  // of ownership and a call number that does not exist.
  for (const Message& message : std::initializer_list<Message>{
           Messages::Call{id, 1, Writer().Write(6).Take()}, Messages::Hello{.payload = {1}},
           Messages::SetVariable{id, 0, Writer().Write(66).Take()},
           Messages::SetVariable{id, 1, Writer().Write(Text64("forged")).Take()},
           Messages::Call{id, 0, Writer().Write(std::string("forged")).Take()}, Messages::Despawn{id},
           Messages::ChangeOwner{id, 3}, Messages::Call{id, 200, {}}}) {
    forger->Send(Transport::kServerPeer, Encode(message));
  }
  forger->Flush();
  Settle();

  EXPECT_THAT(server.probes[0]->log, ElementsAre("command", "2 asks 5"));
  EXPECT_EQ(server.probes[0]->motto.value().str(), "fine");
  EXPECT_EQ(other.probes[0]->motto.value().str(), "fine");
  EXPECT_EQ(owner.probes[0]->score.value(), 7);
}

TEST_F(NetworkObjectsTest, AnObjectOutlivesItsOwnerAndCanBeHandedOnOrDespawned) {
  Side& first = Connect();
  Side& second = Connect();
  first.probes[0]->ask(1);
  first.manager.Shutdown();
  Settle();
  // The question sent just before the shutdown still arrives, and ownership then falls to the
  // server.
  EXPECT_THAT(server.probes[0]->log, ElementsAre("1 asks 1", "gained"));
  EXPECT_THAT(server.gone, ElementsAre(1));
  EXPECT_FALSE(first.probes[0]);

  // Client 1 has left, so the object stays with the server.
  server.manager.ChangeOwnership(*server.probes[0].get(), 1);
  EXPECT_TRUE(server.probes[0]->isOwner());
  server.manager.ChangeOwnership(*server.probes[0].get(), 2);
  Settle();
  EXPECT_THAT(second.probes[0]->log, ElementsAre("gained"));
  EXPECT_TRUE(second.probes[0]->isLocalPlayer());

  server.manager.Despawn(*server.probes[0].get());
  Settle();
  EXPECT_FALSE(second.probes[0]);
  // The second client's own player is a separate object and is not touched.
  EXPECT_TRUE(second.probes[1]);
}

TEST_F(NetworkObjectsTest, AHandlerMayShutItsManagerDownAndLastWordsStillArrive) {
  Side& client = Connect();
  std::string heard;
  client.probes[0]->shout.Handle([&](const std::string& text) { heard = text; });
  // Replaces the probe's handler with one that ends the server while it is still delivering
  // messages. The second question is sent too, though its object may be gone by then.
  server.probes[0]->ask.Handle([&](ClientId, int) {
    server.probes[0]->shout("closing");
    server.manager.Shutdown();
  });
  client.probes[0]->ask(1);
  client.probes[0]->ask(2);
  Settle();
  EXPECT_EQ(heard, "closing");
  EXPECT_THAT(client.gone, ElementsAre(1));
  EXPECT_EQ(client.manager.disconnectReason(), "");
}

TEST_F(NetworkObjectsTest, AClientOverTheMessageLimitIsToldWhyAndNothingBelowItIsLost) {
  constexpr int kRate = NetworkManager::kMaxMessagesPerSecond;
  constexpr int kBurst = NetworkManager::kMaxMessagesAtOnce;
  // So many messages, then so long before the next ones.
  using Pace = std::vector<std::pair<int, Duration>>;
  const auto evenly = [](int perSecond, Seconds span) {
    // One entry for each message: at 10 a second for 3 seconds, 30 entries with a pause of 100 ms
    // after each.
    return Pace(static_cast<std::size_t>(span.count() * perSecond), {1, Duration(1s) / perSecond});
  };
  const auto then = [](Pace first, const Pace& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
  };
  struct Case {
    const char* pace;
    Pace sends;
    bool isDismissed;
  };
  // The uneven pace sends 96 messages within 10 ms, twice, about a second apart, and must pass.
  // The last two cases go over the limit, one at once and the other by a steady surplus that uses
  // up the allowance.
  const std::vector<Case> cases = {
      {"the rate, evenly", evenly(kRate, 3s), false},
      {"three quarters of the rate, at the end of one second and the start of the next",
       {{48, 10ms}, {48, 990ms}, {48, 10ms}, {48, 990ms}},
       false},
      {"all it may send at once, then the rate", then({{kBurst, Duration(1s) / kRate}}, evenly(kRate, 2s)), false},
      {"one more than it may send at once", {{kBurst + 1, 10ms}}, true},
      {"half as much again as the rate", evenly(kRate * 3 / 2, 5s), true},
  };

  for (const Case& test : cases) {
    SCOPED_TRACE(test.pace);
    Side& client = Connect();
    const ClientId id = client.manager.localClientId();
    // Players of earlier cases outlive their clients and reach this one too, so its own must be
    // looked for. The iterator holds as long as no further probe is added to this side.
    const auto own = std::ranges::find_if(client.probes, [](const auto& probe) { return probe && probe->isOwner(); });
    ASSERT_NE(own, client.probes.end());
    int sent = 0;
    for (const auto& [count, pause] : test.sends) {
      // A dismissed client has shut down, and its objects are gone.
      for (int i = 0; i < count && *own; ++i, ++sent) (*own)->ask(sent);
      Step(pause);
    }
    // A frame's messages leave at its end and are read in the next, so the last pause is the one before the last.
    Step(1s);
    Settle();

    // Counted over all the server's probes by caller, as the logs of earlier cases are still
    // there.
    const std::string asks = std::to_string(id) + " asks ";
    long answered = 0;
    for (const auto& probe : server.probes) {
      answered += std::ranges::count_if(probe->log, [&](const std::string& line) { return line.starts_with(asks); });
    }
    EXPECT_EQ(client.manager.isConnectedClient(), !test.isDismissed);
    if (test.isDismissed) {
      EXPECT_EQ(client.manager.disconnectReason(), NetworkManager::kTooManyMessages);
      EXPECT_THAT(server.gone, Contains(id));
      EXPECT_LT(answered, sent);
      // What was within the allowance is handled before the client is dismissed.
      EXPECT_GE(answered, kBurst);
    } else {
      EXPECT_EQ(answered, sent);
    }
    client.manager.Shutdown();
    Settle();
  }
}

TEST_F(NetworkObjectsTest, UnfinishedHandshakesGiveWayToNewcomersAndAreSoonForgotten) {
  // Answered before the others come, and completed only after them.
  const auto early = Transport::Connect(serverEndpoint());
  Step();
  // Enough to take every slot the server has, and each address's share.
  constexpr int kAddresses = 8;
  Testing::ForgedRequests forged(serverEndpoint().port, kAddresses, NetworkManager::kMaxConnectionsPerAddress);
  forged.Volley();
  Settle();

  while (early->Poll()) continue;
  early->Send(Transport::kServerPeer, Encode(Messages::Hello{.payload = {1}}));
  early->Flush();
  Settle();
  bool isWelcomed = false;
  while (const auto event = early->Poll()) {
    // Events that are no packet, such as the connection itself, carry nothing to decode.
    const auto message = event->kind == Transport::Event::Kind::Packet ? Decode(event->packet) : std::nullopt;
    isWelcomed = isWelcomed || (message && std::holds_alternative<Messages::Welcome>(*message));
  }
  EXPECT_TRUE(isWelcomed);
  EXPECT_TRUE(Connect().manager.isConnectedClient());

  // The server resends its answers to them until it gives them up.
  EXPECT_GT(forged.TakeReplies(), 0);
  Advance(Transport::kHandshakePatience);
  // Empties what came in during the wait, so that the last count covers just the two seconds after
  // it.
  forged.TakeReplies();
  Advance(2s);
  EXPECT_EQ(forged.TakeReplies(), 0);
}

TEST_F(NetworkObjectsTest, ANewConnectionIsDroppedUnlessItSaysHelloWithinAFewSeconds) {
  const auto prompt = ConnectRaw();
  const auto tardy = ConnectRaw();
  const auto greet = [](Transport& raw) {
    raw.Send(Transport::kServerPeer, Encode(Messages::Hello{.payload = {1}}));
    raw.Flush();
  };
  const auto isWelcomed = [](Transport& raw) {
    bool welcomed = false;
    while (const auto event = raw.Poll()) {
      const auto message = event->kind == Transport::Event::Kind::Packet ? Decode(event->packet) : std::nullopt;
      welcomed = welcomed || (message && std::holds_alternative<Messages::Welcome>(*message));
    }
    return welcomed;
  };
  // One peer speaks 100 ms before the limit and the other 100 ms after it, so the two pin the
  // limit down from both sides.
  Advance(NetworkManager::kGreetingPatience - 100ms);
  greet(*prompt);
  Advance(200ms);
  greet(*tardy);
  Settle();
  EXPECT_TRUE(isWelcomed(*prompt));
  EXPECT_FALSE(isWelcomed(*tardy));
}

TEST_F(NetworkObjectsTest, TimeOutsFollowTheSteppedClockAndSpareAnIdleConnection) {
  Side& idle = Connect();
  const auto silent = ConnectRaw();
  // Greets once and then says nothing more, so it becomes client 2 and must time out.
  silent->Send(Transport::kServerPeer, Encode(Messages::Hello{.payload = {1}}));
  silent->Flush();

  // Never polled, so the client that calls it gets no answer at all.
  const auto deafServer = Transport::Listen({}, 1);
  Side unanswered;
  unanswered.manager.endpoint = {.port = deafServer->localPort()};
  ASSERT_TRUE(unanswered.manager.StartClient());

  Advance(NetworkManager::kPatience - 100ms);
  EXPECT_THAT(server.gone, IsEmpty());
  EXPECT_THAT(unanswered.gone, IsEmpty());
  Advance(200ms);
  EXPECT_THAT(server.gone, ElementsAre(2));
  EXPECT_EQ(unanswered.gone.size(), 1U);

  Advance(60s);
  // The test sends nothing for this client; its manager alone keeps the connection alive.
  EXPECT_TRUE(idle.manager.isConnectedClient());
}

TEST(WireTest, FixedTextsKeepWholeCharactersAndTheReaderRejectsWhatBreaksTheRules) {
  EXPECT_EQ(Text64(std::string(70, 'a')).str().size(), 61U);
  // The é takes two bytes and would end at 62, past the limit of 61, so it is left out whole.
  EXPECT_EQ(Text64(std::string(60, 'a') + "é").str(), std::string(60, 'a'));
  // Numbers are four bytes, lowest first, a flag is one byte, and a text is its length in bytes
  // followed by UTF-8.
  EXPECT_EQ(Writer().Write(-2, true, std::string("é")).Take(), (Bytes{254, 255, 255, 255, 1, 2, 0, 0, 0, 0xC3, 0xA9}));

  bool flag = false;
  std::string text;
  Text64 fixed;
  std::vector<int> list;
  // Refused in turn: a flag that is neither 0 nor 1, a byte left over, half a character, lengths
  // beyond what follows, and a text too long for its type.
  EXPECT_FALSE(Reader(Bytes{2}).Read(flag));
  EXPECT_FALSE(Reader(Bytes{1, 0}).ReadAll(flag));
  EXPECT_FALSE(Reader(Bytes{1, 0, 0, 0, 0xC3}).Read(text));
  EXPECT_FALSE(Reader(Bytes{255, 255, 255, 255, 'a'}).Read(text));
  EXPECT_FALSE(Reader(Bytes{255, 255, 255, 255, 1, 0, 0, 0}).Read(list));
  EXPECT_FALSE(Reader(Writer().Write(std::string(62, 'a')).Take()).Read(fixed));
}

TEST(WireTest, WhateverDecodesIsCanonicalAndSafeToHandToAnObject) {
  Probe probe;
  probe.list.Add(3);
  const std::vector<Message> seeds{Messages::Hello{.payload = {1, 2}, .secret = {3}}, Messages::Goodbye{"Später"},
                                   Messages::Spawn{1, "Probe", 2, true, probe.SaveState()},
                                   Messages::SetVariable{1, 2, Writer().Write(std::vector{1, 2}).Take()},
                                   Messages::Call{1, 0, Writer().Write(std::string("hey")).Take()}};
  // A fixed seed makes each run try the same packets, so a failure can be repeated.
  Random random(5);
  int decoded = 0;
  for (std::size_t round = 0; round < 50'000; ++round) {
    const Bytes packet = Testing::Mutate(Encode(seeds[round % seeds.size()]), random);
    const auto message = Decode(packet);
    if (!message) continue;
    ++decoded;
    // Encoding gives back the same bytes, so a message has just one accepted form.
    ASSERT_EQ(Encode(*message), packet);
    // Whether the object takes the contents does not matter here; it has to withstand them.
    if (const auto* spawn = std::get_if<Messages::Spawn>(&*message)) static_cast<void>(probe.LoadState(spawn->state));
    if (const auto* set = std::get_if<Messages::SetVariable>(&*message)) probe.ApplyChange(set->variable, set->value);
    if (const auto* call = std::get_if<Messages::Call>(&*message))
      probe.RunCall(kServerId, call->call, call->arguments);
  }
  // Shows that enough packets got past the decoder for the checks above to mean something.
  EXPECT_GT(decoded, 1000);
}

}  // namespace
}  // namespace Poker::Net
