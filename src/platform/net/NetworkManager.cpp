// What both sides do alike: the frame's reading and sending, the connections' timers and the objects' bookkeeping.
#include "platform/net/NetworkManager.h"

#include <algorithm>

#include "platform/runtime/Failure.h"
#include "platform/runtime/FrameLoop.h"

namespace Poker::Net {
namespace {

constexpr Duration kKeepAliveInterval = 1s;
// A flood of packets must not keep the rest of the frame from running.
constexpr int kMaxEventsPerFrame = 1024;
// A peer that keeps talking but acknowledges nothing would otherwise hold ever more memory.
constexpr std::size_t kMaxBacklog = 4096;

}  // namespace

NetworkManager::NetworkManager() {
  _frameHooks += FrameLoop::onPoll.Subscribe(this, &NetworkManager::Poll);
  _frameHooks += FrameLoop::onFrameEnd.Subscribe(this, &NetworkManager::Flush);
}

NetworkManager::~NetworkManager() { Shutdown(); }

// The goodbyes are flushed while the transport lives. Connections go before objects, so what
// OnDespawn code passes to Send reaches nobody; transport and local id go last, so that isServer()
// and isOwner() still hold in those hooks.
void NetworkManager::Shutdown() {
  if (!_transport) return;
  const Bytes goodbye = Encode(Messages::Goodbye{});
  for (const auto& [peer, connection] : _connections) {
    if (connection.state != Connection::State::Leaving) _transport->Send(peer, goodbye);
  }
  _transport->Flush();
  _connections.clear();
  while (!_objects.empty()) Retire(_objects.rbegin()->first);
  _transport.reset();
  _localClientId = kServerId;
}

bool NetworkManager::needsPolling() const {
  return _transport && (_hasUnreadPackets || _transport->awaitsAcknowledgement());
}

void NetworkManager::Poll() {
  _hasUnreadPackets = false;
  for (int count = 0; count < kMaxEventsPerFrame; ++count) {
    // The event just handled may have shut the manager down, so the transport is checked each
    // time.
    const auto event = _transport ? _transport->Poll() : std::nullopt;
    if (!event) return;
    Failure::Contain([&] { Dispatch(*event); });
  }
  // Reached only after 1024 events, when more may be waiting; needsPolling then stays true until
  // the next Poll.
  _hasUnreadPackets = true;
}

void NetworkManager::Flush() {
  // Without a transport there are no connections, so the lambda does not run. One stalled peer is
  // dropped per call, since Lose changes the map; on a client it also ends the transport, hence
  // the second check.
  const auto stalled = std::ranges::find_if(
      _connections, [this](const auto& entry) { return _transport->Backlog(entry.first) > kMaxBacklog; });
  if (stalled != _connections.end()) Lose(stalled->first);
  if (_transport) _transport->Flush();
}

void NetworkManager::Dispatch(const Transport::Event& event) {
  // A server makes the entry here, a client made its own in StartClient. Events of a peer without
  // an entry are ignored.
  if (event.kind == Transport::Event::Kind::Opened && _isServer) Open(event.peer);
  const auto found = _connections.find(event.peer);
  if (found == _connections.end()) return;
  Connection& connection = found->second;

  switch (event.kind) {
    case Transport::Event::Kind::Opened:
      if (!_isServer) {
        SendTo(connection, Encode(Messages::Hello{.payload = connectionPayload, .secret = connectionSecret}));
      }
      break;
    case Transport::Event::Kind::Closed:
      Lose(event.peer);
      break;
    case Transport::Event::Kind::Packet:
      if (const auto message = Decode(event.packet)) {
        // Before the approval the deadline stands, so that chatter cannot hold a slot.
        if (connection.state == Connection::State::Approved) SetDeadline(connection, kPatience);
        _isServer ? ReceiveFromClient(connection, *message) : ReceiveFromServer(connection, *message);
      }
      break;
  }
}

NetworkManager::Connection& NetworkManager::Open(Transport::Peer peer) {
  Connection& connection = _connections[peer];
  connection.peer = peer;
  SetDeadline(connection, _isServer ? kGreetingPatience : kPatience);
  return connection;
}

void NetworkManager::SetDeadline(Connection& connection, Duration patience) {
  const auto giveUp = [this, peer = connection.peer] { Lose(peer); };
  connection.deadline.Start(patience, giveUp, TimeBase::Unscaled);
}

void NetworkManager::Lose(Transport::Peer peer) {
  if (!_isServer) return OnServerGone("");
  // Taken out first, so that the ownership changes in OnClientGone are not sent to the lost peer.
  // A connection in Leaving is not reported: DisconnectClient already did so, or it was never let
  // in.
  const auto lost = _connections.extract(peer);
  const bool wasApproved = lost.mapped().state == Connection::State::Approved;
  // A client that was only asleep finds this when it wakes, and need not wait for its own time-out.
  if (wasApproved) {
    _transport->Send(peer, Encode(Messages::Goodbye{}));
    _transport->Flush();
  }
  _transport->Drop(peer);
  if (wasApproved) OnClientGone(lost.mapped().clientId);
}

void NetworkManager::Send(const Message& message, std::optional<ClientId> except) {
  const Bytes packet = Encode(message);
  for (auto& [peer, connection] : _connections) {
    // On a server a change by client 3 goes to 1 and 2 but not back to 3. A client's one
    // connection keeps clientId 0 and is used here only once approved.
    if (connection.state == Connection::State::Approved && connection.clientId != except) SendTo(connection, packet);
  }
}

void NetworkManager::SendTo(Connection& connection, ByteView packet) {
  _transport->Send(connection.peer, packet);
  // Each send restarts the interval, so a KeepAlive goes out only after a second without other
  // sends, and then arms the next. The captured reference holds because map entries keep their
  // address.
  const auto keepAlive = [this, &connection] { SendTo(connection, Encode(Messages::KeepAlive{})); };
  connection.keepAlive.Start(kKeepAliveInterval, keepAlive, TimeBase::Unscaled);
}

NetworkObject* NetworkManager::FindObject(ObjectId id) const {
  const auto found = _objects.find(id);
  return found == _objects.end() ? nullptr : found->second.get();
}

NetworkObject& NetworkManager::Adopt(std::unique_ptr<NetworkObject> object, ObjectId id, ClientId owner,
                                     bool isPlayerObject) {
  object->_manager = this;
  object->_id = id;
  object->_owner = owner;
  object->_isPlayerObject = isPlayerObject;
  // Assigning would destroy an object already under this id, so callers must pass a free one.
  return *(_objects[id] = std::move(object));
}

void NetworkManager::Retire(ObjectId id) {
  // Leaving the map first makes a second Retire of this id, even from OnDespawn, do nothing.
  // _manager is cleared last because that hook may still use manager().
  auto entry = _objects.extract(id);
  if (entry.empty()) return;
  NetworkObject& object = *entry.mapped();
  // The object's own code may be what asked for this.
  FrameLoop::ReleaseLater(std::move(entry.mapped()));
  object.OnDespawn();
  object._lifetime.Cancel();
  object._manager = nullptr;
}

void NetworkManager::SetOwner(NetworkObject& object, ClientId owner) {
  // The hooks follow this process's view: when an object passes from client 2 to the server,
  // client 2 loses it, the server gains it and client 3 runs neither hook.
  const bool wasOwner = object.isOwner();
  object._owner = owner;
  if (object.isOwner() == wasOwner) return;
  wasOwner ? object.OnLostOwnership() : object.OnGainedOwnership();
}

}  // namespace Poker::Net
