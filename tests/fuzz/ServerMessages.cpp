// Several clients' packets, through the transport and the session to the table server's engine.
#include <array>

#include "fuzz/Recordings.h"
#include "fuzz/TableRig.h"
#include "platform/net/Messages.h"
#include "platform/net/Transport.h"
#include "platform/runtime/FrameLoop.h"

namespace Poker::Fuzzing {
namespace {

using Net::Transport;

constexpr std::size_t kActors = 8;
// Long enough for every turn, seat and empty table to time out.
constexpr Seconds kAftermath = 70s;

class ServerHarness final : public Harness {
 public:
  void Run(ByteView input) override {
    Conversation talk;
    if (!Net::Reader(input).ReadAll(talk)) return;
    const std::uint16_t port = _rig.Open();
    for (const Conversation::Line& line : talk.lines) {
      _rig.Advance(line.ticksBefore * Conversation::kTick);
      Say(_connections[line.actor % kActors], line.packet, port);
    }
    _rig.Advance(kAftermath);
    _rig.Close();
    _connections = {};
  }

 private:
  // Each Hello comes over a new connection, and the actor's old one falls silent.
  static void Say(std::unique_ptr<Transport>& connection, const Bytes& packet, std::uint16_t port) {
    const auto message = Net::Decode(packet);
    if (message && std::holds_alternative<Net::Messages::Hello>(*message)) {
      connection = Transport::Connect({.port = port});
      TableRig::Settle();
    }
    if (!connection) return;
    connection->Send(Transport::kServerPeer, packet);
    connection->Flush();
    TableRig::Step(0ms);
  }

  void StayConnected() {
    const bool isKeepAliveDue = Clock::Now() >= _nextKeepAlive;
    if (isKeepAliveDue) _nextKeepAlive = Clock::Now() + 5s;
    for (const auto& connection : _connections) {
      if (connection && isKeepAliveDue)
        connection->Send(Transport::kServerPeer, Net::Encode(Net::Messages::KeepAlive{}));
      while (connection && connection->Poll()) continue;
    }
  }

  TableRig _rig;
  std::array<std::unique_ptr<Transport>, kActors> _connections;
  Duration _nextKeepAlive{};
  Subscription _eachFrame = FrameLoop::onFrameEnd.Subscribe(this, &ServerHarness::StayConnected);
};

std::vector<Bytes> Seeds() { return Encode(RecordTables().toServer); }

}  // namespace

const FuzzTarget kServerMessages{"server", FuzzTarget::Format::Conversation, &Seeds, &Start<ServerHarness>};

}  // namespace Poker::Fuzzing
