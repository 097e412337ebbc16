#include "platform/net/Transport.h"

#include <enet/enet.h>
#include <fcntl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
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
// Longer than an answer takes there and back on any network that a game is played over.
constexpr Duration kRoundTrip = 500ms;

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

// A slot's view of the handshake in it that has been answered but not completed.
struct Handshake {
  bool isWatched = false;
  enet_uint32 connectID = 0;
  Duration answered{};
};

Handshake& HandshakeOf(const ENetPeer& peer) { return *static_cast<Handshake*>(peer.data); }

// The sender of a connection request may be an address that was forged and will never complete the handshake.
bool IsUnfinished(const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT; }

// Whether the slot's note is of the handshake in it, and not of one before it: ENet can give a slot to another request
// between two looks at it.
bool IsWatched(const ENetPeer& peer) {
  const Handshake& handshake = HandshakeOf(peer);
  return handshake.isWatched && handshake.connectID == peer.connectID;
}

// A handshake that was answered since the last look is the newest.
Duration AnsweredAt(const ENetPeer& peer, Duration now) { return IsWatched(peer) ? HandshakeOf(peer).answered : now; }

void Forget(ENetPeer& peer) {
  enet_peer_reset(&peer);
  HandshakeOf(peer).isWatched = false;
}

// Notes when each unfinished handshake was answered, and forgets those that have waited too long for their sender.
void ExpireHandshakes(std::span<ENetPeer> peers, Duration now) {
  for (ENetPeer& peer : peers) {
    if (!IsUnfinished(peer)) {
      HandshakeOf(peer).isWatched = false;
    } else if (!IsWatched(peer)) {
      HandshakeOf(peer) = {.isWatched = true, .connectID = peer.connectID, .answered = now};
    } else if (now - HandshakeOf(peer).answered >= Transport::kHandshakePatience) {
      Forget(peer);
    }
  }
}

// The connection request that a datagram carries as its first command, as ENet would read it.
std::optional<ENetProtocolConnect> ReadRequest(std::span<const enet_uint8> datagram) {
  ENetProtocolHeader header{};
  if (datagram.size() < sizeof header) return std::nullopt;
  std::memcpy(&header, datagram.data(), sizeof header);
  // The peer's number shares its field with the flags and the session.
  const enet_uint16 field = ENET_NET_TO_HOST_16(header.peerID);
  const enet_uint16 peerID = field & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
  // A request names no peer yet, and nothing here is compressed.
  if (peerID != ENET_PROTOCOL_MAXIMUM_PEER_ID || (field & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0) {
    return std::nullopt;
  }
  const std::size_t offset =
      (field & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof header : offsetof(ENetProtocolHeader, sentTime);

  ENetProtocolConnect request{};
  if (datagram.size() < offset + sizeof request) return std::nullopt;
  std::memcpy(&request, datagram.data() + offset, sizeof request);
  const enet_uint32 channels = ENET_NET_TO_HOST_32(request.channelCount);
  if ((request.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT ||
      channels < ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT || channels > ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT) {
    return std::nullopt;
  }
  return request;
}

// Forgets the unfinished handshake that has waited longest among those that `isCandidate` picks.
template <typename Predicate>
void ForgetOldestHandshake(std::span<ENetPeer> peers, Duration now, Predicate isCandidate) {
  ENetPeer* oldest = nullptr;
  for (ENetPeer& peer : peers) {
    if (!IsUnfinished(peer) || !isCandidate(peer)) continue;
    if (oldest == nullptr || AnsweredAt(peer, now) < AnsweredAt(*oldest, now)) oldest = &peer;
  }
  if (oldest != nullptr) Forget(*oldest);
}

// ENet turns a request away when the sender's address holds its share of the slots or no slot is free, and it counts
// unfinished handshakes as it counts connections. So that those cannot keep anybody out, the request takes the place
// of one. When its own address is at its share, that is the oldest one from there, if that has waited longer than a
// round trip: otherwise one sender's requests in quick succession would push out each other's answers while they are on
// the way. Otherwise it is the oldest from the address that has most of them, which is seldom somebody's who is really
// connecting.
void MakeRoomFor(ENetHost& host, const ENetAddress& sender, const ENetProtocolConnect& request, Duration now) {
  const std::span<ENetPeer> peers(host.peers, host.peerCount);
  std::size_t fromSender = 0;
  bool isFull = true;
  for (const ENetPeer& peer : peers) {
    if (peer.state == ENET_PEER_STATE_DISCONNECTED) isFull = false;
    if (peer.state == ENET_PEER_STATE_DISCONNECTED || peer.address.host != sender.host) continue;
    // ENet ignores a request that it is already answering.
    if (peer.address.port == sender.port && peer.connectID == request.connectID) return;
    ++fromSender;
  }

  if (fromSender >= host.duplicatePeers) {
    ForgetOldestHandshake(peers, now, [&](const ENetPeer& peer) {
      return peer.address.host == sender.host && now - AnsweredAt(peer, now) >= kRoundTrip;
    });
  } else if (isFull) {
    std::map<enet_uint32, int> unfinished;
    for (const ENetPeer& peer : peers) {
      if (IsUnfinished(peer)) ++unfinished[peer.address.host];
    }
    if (unfinished.empty()) return;
    const enet_uint32 busiest =
        std::ranges::max_element(unfinished, {}, &decltype(unfinished)::value_type::second)->first;
    ForgetOldestHandshake(peers, now, [&](const ENetPeer& peer) { return peer.address.host == busiest; });
  }
}

// ENet shows a listener each datagram before it reads it.
int InterceptRequests(ENetHost* host, ENetEvent* /*event*/) {
  if (const auto request = ReadRequest({host->receivedData, host->receivedDataLength})) {
    MakeRoomFor(*host, host->receivedAddress, *request, Clock::Now(TimeBase::Unscaled));
  }
  return 0;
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
    host->handshakes.resize(maxPeers);
    for (std::size_t i = 0; i < maxPeers; ++i) host->peers()[i].data = &host->handshakes[i];
    return host;
  }

  std::span<ENetPeer> peers() const { return {enet->peers, enet->peerCount}; }

  // Declared first: destroying the host frees its packets, which count themselves out here.
  std::vector<std::size_t> backlogs;
  std::vector<Handshake> handshakes;
  std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> enet{nullptr, &enet_host_destroy};
};

std::unique_ptr<Transport> Transport::Listen(const Endpoint& endpoint, std::size_t maxPeers,
                                             std::size_t maxPeersPerAddress) {
  const auto address = ToAddress(endpoint);
  auto host = address ? Host::Create(&*address, maxPeers) : nullptr;
  if (!host) return nullptr;
  host->enet->duplicatePeers = std::min(maxPeers, maxPeersPerAddress);
  host->enet->intercept = &InterceptRequests;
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
  ExpireHandshakes(_host->peers(), Clock::Now(TimeBase::Unscaled));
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
