/*
 * Plays four tables with scripted players and turns their traffic into conversations for the fuzz
 * targets. Every connection runs through a wiretap that relays the packets and adds them to one
 * log for the table. The whole game is played inside the constructor of RecordedTable; afterwards
 * ToServer and ToClient only filter that log. Select turns the times in it into pauses counted in
 * ticks, and accounts are swapped for a placeholder of equal length on the client side.
 */
#include "fuzz/Recordings.h"

#include <algorithm>
#include <list>

#include "fuzz/TableRig.h"
#include "platform/runtime/FrameLoop.h"
#include "support/ScriptedPlayer.h"

namespace Poker::Fuzzing {
namespace {

using Net::Transport;
using Testing::ScriptedPlayer;

// Counted in ticks of 50 ms, so up to 150 ms passes for a brief pause.
constexpr std::uint8_t kBriefPause = 3;
// The five lowest bits match the first five entries in the client target's list of buttons, the
// betting ones.
constexpr std::uint8_t kBettingButtons = 0b11111;

enum Actor : std::uint8_t { kAnn, kBob, kCat, kDan };

// Bob's account is a row of B as long as the placeholder, so exchanging the two leaves the lengths
// within a packet correct.
std::string AccountOf(Actor actor) { return std::string(kOwnAccount.size(), static_cast<char>('A' + actor)); }

struct Overheard {
  Duration time;
  Actor actor;
  bool isFromServer;
  Bytes packet;
};

// Stands between one player and the server, and writes down what passes.
class Wiretap {
 public:
  Wiretap(Actor actor, std::uint16_t serverPort, std::vector<Overheard>& log)
      : _actor(actor),
        _log(log),
        _player(Transport::Listen({}, 1)),
        _server(Transport::Connect({.port = serverPort})),
        _eachFrame(FrameLoop::onFrameEnd.Subscribe(this, &Wiretap::Pass)) {
    TableRig::Settle();
  }

  std::uint16_t port() const { return _player->localPort(); }

 private:
  void Pass() {
    Forward(*_player, *_server, false);
    Forward(*_server, *_player, true);
  }

  void Forward(Transport& from, Transport& to, bool isFromServer) {
    while (const auto event = from.Poll()) {
      // Openings and closings are not relayed, only packets.
      if (event->kind != Transport::Event::Kind::Packet) continue;
      to.Send(0, event->packet);
      // Keep-alives are passed on like other packets but left out of the log.
      if (event->packet == Net::Encode(Net::Messages::KeepAlive{})) continue;
      _log.push_back({Clock::Now(), _actor, isFromServer, event->packet});
    }
    to.Flush();
  }

  Actor _actor;
  std::vector<Overheard>& _log;
  std::unique_ptr<Transport> _player;
  std::unique_ptr<Transport> _server;
  // Declared last, so the frame callback is set up after both transports that it uses and removed
  // before them.
  Subscription _eachFrame;
};

class RecordedTable {
 public:
  // The order of events decides what the seeds cover: chat and a raise in a running hand, Dan
  // joining late, Bob cut off and coming back, a refetch of the game data, added funds and Cat
  // leaving.
  RecordedTable(RuleMode rule, bool isPrivate, ScriptedPlayer::Style style)
      : _table{.rule = rule, .isPrivate = isPrivate}, _style(style) {
    ScriptedPlayer& ann = Join(kAnn);
    ScriptedPlayer& bob = Join(kBob);
    ScriptedPlayer& cat = Join(kCat);
    Wait(2s);
    ann.session().ForceStartPrivateGameServerRpc();
    WaitFor(ann, Core::GameEvent::SetTurn);
    ann.session().SendTextChatServerRpc(ann.seat(), Net::Text512("Good luck"));
    bob.session().SendPresetChatServerRpc(bob.seat(), 1);
    if (ann.turn) ann.own()->OnRasiedServerRpc(ann.turn->oldHandAmount);

    Join(kDan);
    bob.network.Shutdown();
    Wait(4s);
    // Bob returns under the same account but through a second wiretap. Both connections are logged
    // as kBob, so his conversation holds the two in a row.
    ScriptedPlayer& bobAgain = Join(kBob);
    Wait(3s);
    bobAgain.session().FetchGameDataServerRpc();
    WaitFor(ann, Core::GameEvent::GameOver);
    ann.session().AddFundsServerRpc(ann.seat(), TableRig::kBuyIn);
    cat.Leave();
    Wait(15s);
    _rig.Close();
  }

  Conversation ToServer() const {
    return Select([](const Overheard& heard) { return !heard.isFromServer; });
  }

  // On the client side the actor means buttons, so the listener's number is overwritten: a gap of
  // 1 to 3 ticks gives the betting buttons, and a gap of 0 or more than 3 gives none.
  Conversation ToClient(Actor listener) const {
    Conversation talk = Select([&](const Overheard& heard) { return heard.isFromServer && heard.actor == listener; });
    for (Conversation::Line& line : talk.lines) {
      // A scripted player acts at once, so the briefest pauses are the turns.
      line.actor = line.ticksBefore > 0 && line.ticksBefore <= kBriefPause ? kBettingButtons : 0;
      line.packet = ReplaceAccount(std::move(line.packet), AccountOf(listener), kOwnAccount);
    }
    return talk;
  }

 private:
  ScriptedPlayer& Join(Actor actor) {
    const GameInfo info{.ruleMode = _table.rule,
                        .gameMode = _table.isPrivate ? GameMode::OnlinePrivate : GameMode::OnlineRandom,
                        .userID = AccountOf(actor),
                        .coins = TableRig::kBuyIn,
                        .smallBlind = TableRig::kSmallBlind,
                        .minBuyIn = TableRig::kBuyIn,
                        .roomCode = TableRig::kRoomCode};
    const Wiretap& tap = _taps.emplace_back(actor, _port, _log);
    ScriptedPlayer& player = _players.emplace_back(tap.port(), Testing::PlayerScript{.info = info});
    player.style = _style;
    Wait(1s);
    return player;
  }

  static void Wait(Duration span) {
    // Moves one tick per frame, so the logged times are no coarser than the unit they are later
    // counted in. One second makes 20 steps.
    for (auto ticks = span / Conversation::kTick; ticks > 0; --ticks) TableRig::Step(Conversation::kTick);
  }

  // Counts from the player's start, so an event that has already come ends the wait at once. The
  // deadline keeps a stuck table from waiting for good and turns it into a failed expectation.
  static void WaitFor(const ScriptedPlayer& player, Core::GameEvent event) {
    const Duration deadline = Clock::Now() + 5min;
    while (player.Count(event) == 0 && Clock::Now() < deadline) Wait(Conversation::kTick);
    EXPECT_GT(player.Count(event), 0);
  }

  Conversation Select(const std::function<bool(const Overheard&)>& isWanted) const {
    Conversation talk = _table;
    std::optional<Duration> previous;
    for (const Overheard& heard : _log) {
      if (!isWanted(heard)) continue;
      // The gap runs from the previous wanted packet, not the previous one in the log. The first
      // has none before it and gets 0.
      auto ticks = (heard.time - std::exchange(previous, heard.time).value_or(heard.time)) / Conversation::kTick;
      // A pause has to fit in one byte, so a longer one is spread over lines without a packet: 600
      // ticks become 255, 255 and 90.
      for (; ticks > UINT8_MAX; ticks -= UINT8_MAX) talk.lines.push_back({UINT8_MAX, heard.actor});
      talk.lines.push_back({static_cast<std::uint8_t>(ticks), heard.actor, heard.packet});
    }
    return talk;
  }

  Conversation _table;
  ScriptedPlayer::Style _style;
  TableRig _rig;
  // Members are set up in this order: the rig must exist before it is opened, and the log before
  // the taps that refer to it. In reverse, the players go before their taps.
  std::uint16_t _port = _rig.Open();
  std::vector<Overheard> _log;
  // Lists keep their elements in place as they grow. The taps have subscribed with their own
  // address, and the constructor holds references to earlier players while others join.
  std::list<Wiretap> _taps;
  std::list<ScriptedPlayer> _players;
};

}  // namespace

Recordings RecordTables() {
  using enum ScriptedPlayer::Style;
  Recordings recordings;
  // One table gives one conversation for the server and one per listener for the client, which
  // makes four and six in all.
  const auto keep = [&](const RecordedTable& table, std::initializer_list<Actor> listeners) {
    recordings.toServer.push_back(table.ToServer());
    for (const Actor listener : listeners) recordings.toClient.push_back(table.ToClient(listener));
  };
  keep({RuleMode::TexasHoldEm, true, Passive}, {kAnn, kDan});
  keep({RuleMode::Omaha, false, AllIn}, {kBob});
  keep({RuleMode::FoldOrAllIn, false, AllIn}, {kDan});
  keep({RuleMode::SitAndGo, true, AllIn}, {kAnn, kBob});
  return recordings;
}

std::vector<Bytes> Encode(const std::vector<Conversation>& conversations) {
  std::vector<Bytes> inputs;
  for (const Conversation& talk : conversations) inputs.push_back(Net::Writer().Write(talk).Take());
  return inputs;
}

// Overwrites each occurrence in place and goes on searching behind it. Both texts must have the
// same length: a longer replacement would run over the bytes that follow, and a shorter one would
// leave a rest of the old account.
Bytes ReplaceAccount(Bytes packet, const std::string& from, const std::string& to) {
  for (auto at = packet.begin(); (at = std::search(at, packet.end(), from.begin(), from.end())) != packet.end();) {
    at = std::ranges::copy(to, at).out;
  }
  return packet;
}

}  // namespace Poker::Fuzzing
