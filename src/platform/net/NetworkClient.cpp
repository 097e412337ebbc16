// The client's side of NetworkManager: being let in, and keeping the replicas as the server says.
#include "platform/net/NetworkManager.h"
#include "platform/runtime/Log.h"

namespace Poker::Net {

bool NetworkManager::StartClient() {
  if (_transport) return false;
  _transport = Transport::Connect(endpoint);
  if (!_transport) return false;
  _isServer = false;
  // Cleared only once the transport exists, so a failed start keeps the last reason.
  _disconnectReason.clear();
  // The deadline already runs while the transport connects; Dispatch sends the Hello on the Opened
  // event.
  Open(Transport::kServerPeer);
  return true;
}

void NetworkManager::ReceiveFromServer(Connection& connection, const Message& message) {
  // Taken in any state, since a refusal comes in place of a Welcome. The shutdown destroys
  // `connection`, so nothing may touch it afterwards.
  if (const auto* goodbye = std::get_if<Messages::Goodbye>(&message)) return OnServerGone(goodbye->reason);
  if (connection.state != Connection::State::Approved) {
    const auto* welcome = std::get_if<Messages::Welcome>(&message);
    // Id 0 is the server's: with it this client would count as owner of the server's objects.
    if (welcome == nullptr || welcome->clientId == kServerId) return;
    connection.state = Connection::State::Approved;
    SetDeadline(connection, kPatience);
    _localClientId = welcome->clientId;
    return onClientConnected.Raise(_localClientId);
  }

  if (const auto* spawn = std::get_if<Messages::Spawn>(&message)) {
    SpawnReplica(*spawn);
  } else if (const auto* despawn = std::get_if<Messages::Despawn>(&message)) {
    Retire(despawn->object);
  } else if (const auto* transfer = std::get_if<Messages::ChangeOwner>(&message)) {
    if (NetworkObject* object = FindObject(transfer->object)) SetOwner(*object, transfer->owner);
  } else if (const auto* change = std::get_if<Messages::SetVariable>(&message)) {
    if (NetworkObject* object = FindObject(change->object)) object->ApplyChange(change->variable, change->value);
  } else if (const auto* call = std::get_if<Messages::Call>(&message)) {
    if (NetworkObject* object = FindObject(call->object)) object->RunCall(kServerId, call->call, call->arguments);
  }
}

void NetworkManager::SpawnReplica(const Messages::Spawn& spawn) {
  const auto factory = replicaFactories.find(spawn.typeName);
  auto replica = factory == replicaFactories.end() ? nullptr : factory->second();
  // The state is loaded before Adopt, so that OnSpawn sees the server's values. An id in use is
  // refused because Adopt would overwrite, and so destroy, the object that holds it.
  if (!replica || _objects.contains(spawn.object) || !replica->LoadState(spawn.state)) {
    return Log::Warning("Ignored the spawn of object {}, which cannot be replicated here", spawn.object);
  }
  Adopt(std::move(replica), spawn.object, spawn.owner, spawn.isPlayerObject).OnSpawn();
}

void NetworkManager::OnServerGone(const std::string& reason) {
  // Shutdown resets the id to 0, so it is kept for the event, whose handlers find the manager
  // stopped.
  const ClientId self = _localClientId;
  _disconnectReason = reason;
  Shutdown();
  onClientDisconnected.Raise(self);
}

}  // namespace Poker::Net
