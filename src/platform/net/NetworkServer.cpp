// The server's side of NetworkManager: approval, the objects' comings and goings, and what clients may send.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/net/NetworkManager.h"

namespace Poker::Net {
namespace {

// Room for those who are being decided or sent away, beside those who are in.
constexpr std::size_t kMaxConnections = 64;
// How long a goodbye is resent before the connection is forgotten.
constexpr Duration kFarewell = 1s;

constexpr const char* kOtherVersion = "The server runs another version of the game.";

}  // namespace

bool NetworkManager::StartServer() {
  if (_transport) return false;
  _transport = Transport::Listen(endpoint, kMaxConnections, kMaxConnectionsPerAddress);
  _isServer = true;
  if (!_transport) return false;
  onServerStarted.Raise();
  return true;
}

void NetworkManager::ReceiveFromClient(Connection& connection, const Message& message) {
  if (std::holds_alternative<Messages::Goodbye>(message)) return Lose(connection.peer);
  if (connection.state != Connection::State::Approved) {
    const auto* hello = std::get_if<Messages::Hello>(&message);
    if (hello != nullptr && connection.state == Connection::State::Opening) Admit(connection.peer, *hello);
    return;
  }

  const bool isWork =
      std::holds_alternative<Messages::SetVariable>(message) || std::holds_alternative<Messages::Call>(message);
  const ClientId sender = connection.clientId;
  // One message can make the server write to everybody, so an unlimited sender could drown the others. Dropping its
  // messages unannounced would break the promise of delivery, so it is told why it has to go.
  if (isWork && IsFlooding(connection)) return DisconnectClient(sender, kTooManyMessages);
  if (const auto* change = std::get_if<Messages::SetVariable>(&message)) {
    NetworkObject* object = FindObject(change->object);
    if (object == nullptr || !object->AcceptsChange(sender, change->variable, change->value)) return;
    // Passed on first, so that the others see the change before whatever the server does about it.
    Send(message, sender);
    object->ApplyChange(change->variable, change->value);
  } else if (const auto* call = std::get_if<Messages::Call>(&message)) {
    if (NetworkObject* object = FindObject(call->object)) object->RunCall(sender, call->call, call->arguments);
  }
}

// A bucket of kMaxMessagesAtOnce that refills at kMaxMessagesPerSecond and starts full, kept as the time when it would
// be full again. The server sees messages when they arrive, not when they were sent: a client that keeps to the rate
// can have a second's worth held up by a lost packet or a slow frame and delivered together with the next.
bool NetworkManager::IsFlooding(Connection& connection) {
  constexpr Duration kRefill = Duration(1s) / kMaxMessagesPerSecond;
  const Duration now = Clock::Now(TimeBase::Unscaled);
  connection.bucketFullAt = std::max(connection.bucketFullAt, now) + kRefill;
  return connection.bucketFullAt - now > kMaxMessagesAtOnce * kRefill;
}

void NetworkManager::Admit(Transport::Peer peer, const Messages::Hello& hello) {
  const ClientId client = _nextClientId++;
  ApprovalResponse response{.approved = true};
  if (hello.version != kProtocolVersion) {
    response = {.reason = kOtherVersion};
  } else if (approvalCallback) {
    response = approvalCallback({client, hello.payload, hello.secret});
  }
  if (!_connections.contains(peer)) return;

  Connection& connection = _connections[peer];
  if (!response.approved) return SayGoodbye(connection, response.reason);
  connection.clientId = client;
  connection.state = Connection::State::Approved;
  SetDeadline(connection, kPatience);
  SendTo(connection, Encode(Messages::Welcome{client}));
  for (const auto& [id, object] : _objects) SendTo(connection, Encode(Describe(*object)));
  if (response.createPlayerObject && playerFactory) SpawnObject(playerFactory(), client, true);
  onClientConnected.Raise(client);
}

void NetworkManager::Spawn(std::unique_ptr<NetworkObject> object, ClientId owner) {
  if (isServer()) SpawnObject(std::move(object), owner, false);
}

void NetworkManager::SpawnObject(std::unique_ptr<NetworkObject> object, ClientId owner, bool isPlayerObject) {
  NetworkObject& spawned = Adopt(std::move(object), _nextObjectId++, owner, isPlayerObject);
  Send(Describe(spawned));
  spawned.OnSpawn();
}

Messages::Spawn NetworkManager::Describe(const NetworkObject& object) {
  return {object._id, std::string(object.typeName()), object._owner, object._isPlayerObject, object.SaveState()};
}

void NetworkManager::Despawn(NetworkObject& object) {
  if (!object.isServer()) return;
  Send(Messages::Despawn{object._id});
  Retire(object._id);
}

void NetworkManager::ChangeOwnership(NetworkObject& object, ClientId owner) {
  if (!object.isServer() || object._owner == owner || (owner != kServerId && !IsConnected(owner))) return;
  Send(Messages::ChangeOwner{object._id, owner});
  SetOwner(object, owner);
}

bool NetworkManager::IsConnected(ClientId client) const {
  return std::ranges::any_of(_connections, [client](const auto& entry) {
    return entry.second.state == Connection::State::Approved && entry.second.clientId == client;
  });
}

void NetworkManager::DisconnectClient(ClientId client, const std::string& reason) {
  if (!isServer() || !IsConnected(client)) return;
  for (auto& [peer, connection] : _connections) {
    if (connection.clientId == client) SayGoodbye(connection, reason);
  }
  OnClientGone(client);
}

void NetworkManager::SayGoodbye(Connection& connection, const std::string& reason) {
  _transport->Send(connection.peer, Encode(Messages::Goodbye{reason}));
  connection.state = Connection::State::Leaving;
  connection.keepAlive.Stop();
  SetDeadline(connection, kFarewell);
}

void NetworkManager::OnClientGone(ClientId client) {
  std::vector<NetworkObject*> orphans;
  for (const auto& [id, object] : _objects) {
    if (object->_owner == client) orphans.push_back(object.get());
  }
  for (NetworkObject* object : orphans) ChangeOwnership(*object, kServerId);
  onClientDisconnected.Raise(client);
}

}  // namespace Poker::Net
