// The base of an object that exists on the server and, as a replica, on every client. A derived class declares its
// replicated variables (Replicated.h) and remote calls (RemoteCall.h) as members; their declaration order is their
// number on the wire.
#pragma once

#include <string_view>
#include <vector>

#include "platform/net/Ids.h"
#include "platform/net/Wire.h"
#include "platform/runtime/Cancellation.h"

namespace Poker::Net {

class NetworkManager;
class NetworkObject;

// Who may write a replicated variable. Everybody may read it.
enum class WriteRight { Server, Owner };

// Who may send a remote call. The server's calls run on every client, the others on the server.
enum class CallRight { Server, Owner, AnyClient };

// What a network object needs of each of its replicated variables.
class Variable {
 public:
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 protected:
  Variable(NetworkObject& object, WriteRight right);
  virtual ~Variable() = default;

  // Sends a change to the other side. False, and nothing is sent, when this process has no right to make it.
  bool Publish(Bytes value);

 private:
  friend class NetworkObject;

  virtual void WriteValue(Writer& writer) const = 0;
  virtual bool ReadValue(Reader& reader) = 0;
  virtual bool Accepts(ByteView value) const = 0;
  virtual void Apply(ByteView value) = 0;

  NetworkObject& _object;
  WriteRight _right;
  MemberIndex _index;
};

// What a network object needs of each of its remote calls.
class Procedure {
 public:
  Procedure(const Procedure&) = delete;
  Procedure& operator=(const Procedure&) = delete;

 protected:
  Procedure(NetworkObject& object, CallRight right);
  virtual ~Procedure() = default;

  void Send(Bytes arguments);

 private:
  friend class NetworkObject;

  virtual void Run(ClientId caller, ByteView arguments) = 0;

  NetworkObject& _object;
  CallRight _right;
  MemberIndex _index;
};

class NetworkObject {
 public:
  NetworkObject() = default;
  NetworkObject(const NetworkObject&) = delete;
  NetworkObject& operator=(const NetworkObject&) = delete;
  virtual ~NetworkObject() = default;

  // The name under which the receiving side knows how to make a replica.
  virtual std::string_view typeName() const = 0;

  // Ends at the despawn, and takes the object's coroutines and the handles to it along.
  const Lifetime& lifetime() const { return _lifetime; }

  ObjectId objectId() const { return _id; }
  ClientId ownerClientId() const { return _owner; }
  bool isSpawned() const { return _manager != nullptr; }
  bool isServer() const;
  bool isOwner() const;
  // True on the client whose own player object this is.
  bool isLocalPlayer() const { return _isPlayerObject && isOwner() && !isServer(); }

  // What the manager does with the other side's messages. Each ignores what is malformed or beyond the sender's rights.
  Bytes SaveState() const;
  [[nodiscard]] bool LoadState(ByteView state);
  [[nodiscard]] bool AcceptsChange(ClientId sender, MemberIndex variable, ByteView value) const;
  void ApplyChange(MemberIndex variable, ByteView value);
  void RunCall(ClientId sender, MemberIndex call, ByteView arguments);

 protected:
  virtual void OnSpawn() {}
  virtual void OnDespawn() {}
  virtual void OnGainedOwnership() {}
  virtual void OnLostOwnership() {}

  // Only while spawned.
  NetworkManager& manager() const { return *_manager; }

 private:
  friend class NetworkManager;
  friend class Procedure;
  friend class Variable;

  NetworkManager* _manager = nullptr;
  ObjectId _id = 0;
  ClientId _owner = kServerId;
  bool _isPlayerObject = false;
  std::vector<Variable*> _variables;
  std::vector<Procedure*> _procedures;
  Lifetime _lifetime;
};

}  // namespace Poker::Net
