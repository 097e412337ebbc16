// The messages that a server and its clients exchange, one per packet (docs/wire-format.md).
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/net/Ids.h"
#include "platform/net/Wire.h"

namespace Poker::Net {

inline constexpr std::uint16_t kProtocolVersion = 1;

namespace Messages {

// Client: asks to be let in.
struct Hello {
  std::uint16_t version = kProtocolVersion;
  Bytes payload;
  Bytes secret;
};

// Server: the request is approved.
struct Welcome {
  ClientId clientId = 0;
};

// Either side: the connection is over. A server that refuses or dismisses a client says why.
struct Goodbye {
  std::string reason;
};

// Either side: nothing to say, but still there.
struct KeepAlive {};

struct Spawn {
  ObjectId object = 0;
  std::string typeName;
  ClientId owner = kServerId;
  bool isPlayerObject = false;
  Bytes state;
};

struct Despawn {
  ObjectId object = 0;
};

struct ChangeOwner {
  ObjectId object = 0;
  ClientId owner = kServerId;
};

struct SetVariable {
  ObjectId object = 0;
  MemberIndex variable = 0;
  Bytes value;
};

struct Call {
  ObjectId object = 0;
  MemberIndex call = 0;
  Bytes arguments;
};

auto WireFields(Is<Hello> auto& m) { return std::tie(m.version, m.payload, m.secret); }
auto WireFields(Is<Welcome> auto& m) { return std::tie(m.clientId); }
auto WireFields(Is<Goodbye> auto& m) { return std::tie(m.reason); }
auto WireFields(Is<KeepAlive> auto&) { return std::tie(); }
auto WireFields(Is<Spawn> auto& m) { return std::tie(m.object, m.typeName, m.owner, m.isPlayerObject, m.state); }
auto WireFields(Is<Despawn> auto& m) { return std::tie(m.object); }
auto WireFields(Is<ChangeOwner> auto& m) { return std::tie(m.object, m.owner); }
auto WireFields(Is<SetVariable> auto& m) { return std::tie(m.object, m.variable, m.value); }
auto WireFields(Is<Call> auto& m) { return std::tie(m.object, m.call, m.arguments); }

}  // namespace Messages

// The position in this list is the message's kind on the wire: append, never reorder.
using Message =
    std::variant<Messages::Hello, Messages::Welcome, Messages::Goodbye, Messages::KeepAlive, Messages::Spawn,
                 Messages::Despawn, Messages::ChangeOwner, Messages::SetVariable, Messages::Call>;

Bytes Encode(const Message& message);

// Nothing unless `packet` is exactly one well-formed message.
std::optional<Message> Decode(ByteView packet);

}  // namespace Poker::Net
