#include "platform/net/Transport.h"

#include <enet/enet.h>
#include <fcntl.h>

#include <algorithm>
#include <span>

#include "platform/runtime/Clock.h"

namespace Poker::Net {
namespace {

constexpr std::size_t kChannels = 1;
constexpr std::size_t kMaxWaitingBytes = 4 * Transport::kMaxPacketBytes;
// As good as never: ENet's clock arithmetic holds for up to a day.
constexpr enet_uint32 kHalfADayMs = 12 * 60 * 60 * 1000;
constexpr enet_uint32 kResendIntervalMs = 400;
constexpr int kEagerAttempts = 12;

std::optional<ENetAddress> ToAddress(const Endpoint& endpoint) {
  ENetAddress address{.host = ENET_HOST_ANY, .port = endpoint.port};
  if (enet_address_set_host_ip(&address, endpoint.address.c_str()) != 0) return std::nullopt;
  return address;
}

// ENet's clock can be set but not stopped. Held around each call that reads it, this makes it follow the runtime's
// clock between calls. It must never run backwards: ENet ignores the acknowledgement of a packet sent in the future.
class OnRuntimeClock {
 public:
  OnRuntimeClock() { enet_time_set(Now() + _lead); }
  OnRuntimeClock(const OnRuntimeClock&) = delete;
  OnRuntimeClock& operator=(const OnRuntimeClock&) = delete;
  ~OnRuntimeClock() { _lead = enet_time_get() - Now(); }

 private:
  static enet_uint32 Now() { return static_cast<enet_uint32>(Clock::Now(TimeBase::Unscaled) / 1ms); }

  // The real time that has passed inside ENet.
  static inline enet_uint32 _lead = 0;
};

// Leaves ENet nothing to do by its clock but resend.
void SwitchOffTimers(ENetPeer& peer) {
  enet_peer_timeout(&peer, ENET_PEER_TIMEOUT_LIMIT, kHalfADayMs, kHalfADayMs);
  enet_peer_ping_interval(&peer, kHalfADayMs);
}

// ENet doubles its wait with every loss of a packet, and all later packets queue behind that one. Three losses in a
// row, which a poor mobile network deals every few minutes, would silence a connection for longer than its users wait.
void ResendEagerly(ENetPeer& peer) {
  ENetList* const sent = &peer.sentReliableCommands;
  for (ENetListIterator node = enet_list_begin(sent); node != enet_list_end(sent); node = enet_list_next(node)) {
    auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
    if (command.sendAttempts > kEagerAttempts) continue;
    command.roundTripTimeout = std::min(command.roundTripTimeout, kResendIntervalMs);
    // Has ENet look at the waits now, and not when the longer one would have ended.
    peer.nextTimeout = peer.host->serviceTime;
  }
}

}  // namespace

struct Transport::Host {
  static std::unique_ptr<Host> Create(const ENetAddress* address, std::size_t maxPeers) {
    static const bool initialized = enet_initialize() == 0;
    if (!initialized) return nullptr;
    auto host = std::make_unique<Host>();
    host->enet.reset(enet_host_create(address, maxPeers, kChannels, 0, 0));
    if (!host->enet) return nullptr;
    host->enet->maximumPacketSize = kMaxPacketBytes;
    host->enet->maximumWaitingData = kMaxWaitingBytes;
    fcntl(host->enet->socket, F_SETFD, FD_CLOEXEC);
    host->backlogs.resize(maxPeers);
    return host;
  }

  std::span<ENetPeer> peers() const { return {enet->peers, enet->peerCount}; }

  // Declared first: destroying the host frees its packets, which count themselves out here.
  std::vector<std::size_t> backlogs;
  std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> enet{nullptr, &enet_host_destroy};
};

std::unique_ptr<Transport> Transport::Listen(const Endpoint& endpoint, std::size_t maxPeers,
                                             std::size_t maxPeersPerAddress) {
  const auto address = ToAddress(endpoint);
  auto host = address ? Host::Create(&*address, maxPeers) : nullptr;
  if (!host) return nullptr;
  // ENet counts the peers that are still in their handshake, too.
  host->enet->duplicatePeers = std::min(maxPeers, maxPeersPerAddress);
  return std::unique_ptr<Transport>(new Transport(std::move(host)));
}

std::unique_ptr<Transport> Transport::Connect(const Endpoint& endpoint) {
  const auto address = ToAddress(endpoint);
  auto host = address ? Host::Create(nullptr, 1) : nullptr;
  ENetPeer* server = host ? enet_host_connect(host->enet.get(), &*address, kChannels, 0) : nullptr;
  if (server == nullptr) return nullptr;
  SwitchOffTimers(*server);
  std::unique_ptr<Transport> transport(new Transport(std::move(host)));
  transport->Flush();
  return transport;
}

Transport::Transport(std::unique_ptr<Host> host) : _host(std::move(host)) {}

Transport::~Transport() = default;

std::optional<Transport::Event> Transport::Poll() {
  const OnRuntimeClock clock;
  std::ranges::for_each(_host->peers(), &ResendEagerly);
  ENetEvent event;
  if (enet_host_service(_host->enet.get(), &event, 0) <= 0) return std::nullopt;
  const Peer peer = event.peer->incomingPeerID;
  if (event.type == ENET_EVENT_TYPE_CONNECT) {
    SwitchOffTimers(*event.peer);
    // The throttle would narrow the send window whenever one round trip takes longer than the last. The handshake
    // compares this value, so it can only change now.
    event.peer->packetThrottleDeceleration = 0;
    return Event{Event::Kind::Opened, peer, {}};
  }
  if (event.type == ENET_EVENT_TYPE_DISCONNECT) return Event{Event::Kind::Closed, peer, {}};

  const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet, &enet_packet_destroy);
  return Event{Event::Kind::Packet, peer, Bytes(packet->data, packet->data + packet->dataLength)};
}

void Transport::Send(Peer peer, ByteView packet) {
  ENetPacket* queued = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
  if (queued == nullptr) return;
  // ENet frees a reliable packet when it is acknowledged or its peer is dropped.
  queued->userData = &++_host->backlogs[peer];
  queued->freeCallback = [](ENetPacket* freed) { --*static_cast<std::size_t*>(freed->userData); };
  if (enet_peer_send(&_host->peers()[peer], 0, queued) != 0) enet_packet_destroy(queued);
}

void Transport::Flush() {
  const OnRuntimeClock clock;
  enet_host_flush(_host->enet.get());
}

void Transport::Drop(Peer peer) { enet_peer_reset(&_host->peers()[peer]); }

std::size_t Transport::Backlog(Peer peer) const { return _host->backlogs[peer]; }

bool Transport::awaitsAcknowledgement() const {
  return std::ranges::any_of(_host->peers(), [](ENetPeer& peer) {
    return peer.state != ENET_PEER_STATE_DISCONNECTED && !enet_list_empty(&peer.sentReliableCommands);
  });
}

std::uint16_t Transport::localPort() const {
  ENetAddress address{};
  return enet_socket_get_address(_host->enet->socket, &address) == 0 ? address.port : 0;
}

int Transport::descriptor() const { return _host->enet->socket; }

}  // namespace Poker::Net
