/*
 * Plays one table from the side of its six clients and times how fast an action reaches them all.
 * Each round sleeps until a socket or timer needs attention, steps the frame loop, and starts a
 * thinking timer for a player whose turn it is. When the timer fires, the player acts and the
 * clock starts; it stops in the first round in which all six hold the awaited event. One action is
 * in flight at a time.
 */
#include "TablePlayers.h"

#include <fmt/core.h>
#include <poll.h>

#include <algorithm>
#include <list>

#include "flow/SeatList.h"
#include "platform/runtime/FrameLoop.h"
#include "support/ScriptedPlayer.h"

namespace Poker::Bench {
namespace {

using Core::GameEvent;
using Testing::ScriptedPlayer;

constexpr Duration kThinkingTime = 1s;
constexpr Duration kLongestSleep = 1s;

class Table {
 public:
  explicit Table(std::uint16_t port) {
    for (int seat = 0; seat < kSeatsAtTable; ++seat) {
      const GameInfo info{.userID = fmt::format("player{}", seat), .coins = 500, .smallBlind = 5, .minBuyIn = 500};
      _players.emplace_back(port, Testing::PlayerScript{.info = info});
    }
  }

  bool isFull() const { return std::ranges::all_of(_players, &ScriptedPlayer::isConnected); }

  // Sleeps until there is something to do, and does it. Gives the latency of an action that everybody has now seen.
  std::optional<Duration> RunFrame() {
    Sleep();
    // Rounds down and moves `_frameBegan` by just that much, so the remainder goes into the next
    // frame and game time does not fall behind.
    const auto elapsed = std::chrono::floor<Duration>(WallClock::now() - _frameBegan);
    _frameBegan += elapsed;
    FrameLoop::Step(elapsed);

    for (ScriptedPlayer& player : _players) {
      // The timer's callback keeps a reference to the player, who stays at one address in the
      // list.
      if (player.turn && !_actedAt && !_thinking.isRunning()) _thinking.Start(kThinkingTime, [&] { Act(player); });
    }
    const auto hasSeenIt = [this](const ScriptedPlayer& player) { return player.Count(_awaited) > 0; };
    if (!_actedAt || !std::ranges::all_of(_players, hasSeenIt)) return std::nullopt;
    return std::chrono::ceil<Duration>(WallClock::now() - *std::exchange(_actedAt, std::nullopt));
  }

 private:
  void Sleep() const {
    std::vector<pollfd> sockets;
    for (const ScriptedPlayer& player : _players) {
      if (const Net::Transport* transport = player.network.transport()) {
        sockets.push_back({.fd = transport->descriptor(), .events = POLLIN});
      }
    }
    // Rounds up: 0.4 ms cut to 0 would make `poll` return at once, and the loop would spin until
    // the timer is due.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(FrameLoop::NextFrameLength(kLongestSleep));
    poll(sockets.data(), sockets.size(), static_cast<int>(wait.count()));
  }

  void Act(ScriptedPlayer& player) {
    // The turn may have ended while the player was thinking; then nothing is sent or timed.
    const auto turn = std::exchange(player.turn, std::nullopt);
    if (!turn) return;
    // Old rows must go before the request is sent, or a check from an earlier action would pass
    // for this one.
    for (ScriptedPlayer& each : _players) each.rows.clear();
    _actedAt = WallClock::now();
    _awaited = turn->canCheck ? GameEvent::Check : GameEvent::Call;
    turn->canCheck ? player.own()->OnCheckServerRpc() : player.own()->OnCalledServerRpc();
  }

  std::list<ScriptedPlayer> _players;
  WallClock::time_point _frameBegan = WallClock::now();
  Timer _thinking;
  std::optional<WallClock::time_point> _actedAt;
  GameEvent _awaited{};
};

}  // namespace

void PlayTable(std::uint16_t port, WallClock::time_point from, WallClock::time_point end, Latencies& latencies) {
  Table table(port);
  while (WallClock::now() < end) {
    const std::optional<Duration> latency = table.RunFrame();
    // An action is recorded by when it was last seen, not when it began. With a second of thinking
    // before each, 30 seconds of measuring give about 30 samples at most, within the 64; `at`
    // throws beyond that.
    if (latency && WallClock::now() >= from) latencies.samples.at(latencies.count++) = *latency;
  }
  latencies.stayedFull = table.isFull();
}

}  // namespace Poker::Bench
