// Reliable, ordered packets over UDP. The transport only carries bytes, and resends them by the runtime's clock. It
// never decides that a peer is gone.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/Wire.h"
#include "platform/runtime/Clock.h"

namespace Poker::Net {

// An IPv4 address in dotted form and a UDP port. A server listens everywhere on "0.0.0.0" and on a free port with 0.
struct Endpoint {
  std::string address = "127.0.0.1";
  std::uint16_t port = 0;
};

class Transport {
 public:
  // A slot for one remote side, free for another after Drop or a Closed event.
  using Peer = std::size_t;

  struct Event {
    enum class Kind { Opened, Packet, Closed };
    Kind kind;
    Peer peer;
    Bytes packet;
  };

  static constexpr std::size_t kMaxPacketBytes = 256 * 1024;
  // The slot of the server on a transport made by Connect.
  static constexpr Peer kServerPeer = 0;
  static constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();
  // A listener forgets a handshake that it answered this long ago and that was not completed: its sender may be an
  // address that was forged.
  static constexpr Duration kHandshakePatience = 3s;

  // Both give nothing when the address is malformed or no socket can be had. A listener answers no further request
  // from an IP address that already holds `maxPeersPerAddress` peers, so that one sender cannot take every slot; but an
  // unfinished handshake gives way to a new request where it would keep one out.
  static std::unique_ptr<Transport> Listen(const Endpoint& endpoint, std::size_t maxPeers,
                                           std::size_t maxPeersPerAddress = kAnyNumber);
  static std::unique_ptr<Transport> Connect(const Endpoint& endpoint);

  ~Transport();

  // The next thing that happened, without waiting. Also resends what has not been acknowledged.
  std::optional<Event> Poll();

  // Queues a packet; Flush and Poll put it on the wire.
  void Send(Peer peer, ByteView packet);
  void Flush();

  // Forgets a peer at once and tells it nothing.
  void Drop(Peer peer);

  // Packets queued for the peer or not yet acknowledged by it.
  std::size_t Backlog(Peer peer) const;

  // True while something may need resending, so that Poll should be called again soon even if nothing arrives.
  bool awaitsAcknowledgement() const;

  std::uint16_t localPort() const;

  // The socket, for a loop that wants to sleep until it is readable.
  int descriptor() const;

 private:
  struct Host;
  explicit Transport(std::unique_ptr<Host> host);

  std::unique_ptr<Host> _host;
};

}  // namespace Poker::Net
