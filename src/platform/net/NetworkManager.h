// One side of a networked session: a server with its clients, or a client of one server. It decides connection
// requests, owns the network objects and keeps their replicas in step. Packets are read at the start of each frame,
// and what the frame wrote is sent at its end.
//
// Any handler may despawn objects, dismiss clients or shut the manager down, but must not destroy it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/Messages.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/Transport.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Timer.h"

namespace Poker::Net {

struct ApprovalRequest {
  ClientId clientId = 0;
  Bytes payload;
  Bytes secret;
};

struct ApprovalResponse {
  bool approved = false;
  bool createPlayerObject = false;
  std::string reason{};  // Told to a refused client.
};

class NetworkManager {
 public:
  using ObjectFactory = std::function<std::unique_ptr<NetworkObject>()>;

  // A connection that has been silent, or unanswered, for this long is given up.
  static constexpr Duration kPatience = 10s;
  // A server gives up a new connection sooner if it has not said Hello by then: a real client says it at once.
  static constexpr Duration kGreetingPatience = 3s;
  // What a server takes from one IP address: room for a table's players and watchers behind one router.
  static constexpr std::size_t kMaxConnectionsPerAddress = 8;
  // A server dismisses a client that sends calls and changes faster than this on average, with this reason. It lets up
  // to twice as many through at once, so that a client whose messages bunch on the way is not taken for a flood.
  static constexpr int kMaxMessagesPerSecond = 64;
  static constexpr int kMaxMessagesAtOnce = 2 * kMaxMessagesPerSecond;
  static constexpr const char* kTooManyMessages = "The game sent the server too many messages.";

  NetworkManager();
  NetworkManager(const NetworkManager&) = delete;
  NetworkManager& operator=(const NetworkManager&) = delete;
  ~NetworkManager();

  // ---- Set-up. It outlasts Shutdown, so a client can be started again as it was.

  // Where a server listens, or a client connects.
  Endpoint endpoint;
  // Client: what it presents for approval. The secret is for the approval alone, apart from whatever gets logged.
  Bytes connectionPayload;
  Bytes connectionSecret;
  // Client: how to make the replica of each type that the server may spawn.
  std::map<std::string, ObjectFactory, std::less<>> replicaFactories;
  // Server: decides each request. Without it everybody is let in, with no player object.
  std::function<ApprovalResponse(const ApprovalRequest&)> approvalCallback;
  ObjectFactory playerFactory;

  // ---- Both sides

  // False when already running or without a socket. A started client is under way, not yet approved.
  bool StartServer();
  bool StartClient();
  // Says goodbye, despawns every object and closes the socket. Raises no disconnect event here.
  void Shutdown();

  bool isServer() const { return _transport != nullptr && _isServer; }
  bool isClient() const { return _transport != nullptr && !_isServer; }
  bool isConnectedClient() const { return isClient() && _localClientId != kServerId; }
  ClientId localClientId() const { return _localClientId; }
  // Null while stopped.
  const Transport* transport() const { return _transport.get(); }
  // There is work left that no arriving packet or timer will announce.
  bool needsPolling() const;

  // On the server for each approved client, on a client for itself.
  Event<ClientId> onClientConnected;
  // On the server for each approved client that goes. On a client when it is refused, dismissed or loses the server;
  // it has shut down by then.
  Event<ClientId> onClientDisconnected;
  // The server listens.
  Event<> onServerStarted;
  // Client: what the server said when it last ended the connection; empty when it said nothing.
  const std::string& disconnectReason() const { return _disconnectReason; }

  // ---- Server

  // The object lives until it is despawned. When its owner goes, it passes to the server.
  void Spawn(std::unique_ptr<NetworkObject> object, ClientId owner = kServerId);
  // The object's memory stays to the end of the frame.
  void Despawn(NetworkObject& object);
  // Does nothing when `owner` is not connected.
  void ChangeOwnership(NetworkObject& object, ClientId owner);
  void DisconnectClient(ClientId client, const std::string& reason);
  bool IsConnected(ClientId client) const;

 private:
  friend class Procedure;
  friend class Variable;

  struct Connection {
    enum class State { Opening, Approved, Leaving };

    Transport::Peer peer = 0;
    ClientId clientId = kServerId;
    State state = State::Opening;
    Timer keepAlive;
    Timer deadline;
    Duration bucketFullAt{};  // When its allowance of calls and changes would be whole again.
  };

  // NetworkManager.cpp
  void Poll();
  void Flush();
  void Dispatch(const Transport::Event& event);
  Connection& Open(Transport::Peer peer);
  void SetDeadline(Connection& connection, Duration patience);
  void Lose(Transport::Peer peer);
  void Send(const Message& message, std::optional<ClientId> except = {});
  void SendTo(Connection& connection, ByteView packet);
  NetworkObject* FindObject(ObjectId id) const;
  NetworkObject& Adopt(std::unique_ptr<NetworkObject> object, ObjectId id, ClientId owner, bool isPlayerObject);
  void Retire(ObjectId id);
  void SetOwner(NetworkObject& object, ClientId owner);

  // NetworkServer.cpp
  void ReceiveFromClient(Connection& connection, const Message& message);
  static bool IsFlooding(Connection& connection);
  void Admit(Transport::Peer peer, const Messages::Hello& hello);
  void SpawnObject(std::unique_ptr<NetworkObject> object, ClientId owner, bool isPlayerObject);
  static Messages::Spawn Describe(const NetworkObject& object);
  void SayGoodbye(Connection& connection, const std::string& reason);
  void OnClientGone(ClientId client);

  // NetworkClient.cpp
  void ReceiveFromServer(Connection& connection, const Message& message);
  void SpawnReplica(const Messages::Spawn& spawn);
  void OnServerGone(const std::string& reason);

  std::unique_ptr<Transport> _transport;
  bool _isServer = false;
  bool _hasUnreadPackets = false;
  ClientId _localClientId = kServerId;
  ClientId _nextClientId = 1;
  ObjectId _nextObjectId = 1;
  std::string _disconnectReason;
  std::map<Transport::Peer, Connection> _connections;
  std::map<ObjectId, std::unique_ptr<NetworkObject>> _objects;
  Subscriptions _frameHooks;
};

}  // namespace Poker::Net
