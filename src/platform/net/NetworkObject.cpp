/*
 * Numbers an object's variables and calls as their constructors register them, and routes messages
 * by those numbers. Outgoing changes and calls are checked in Publish or Send and leave through
 * the manager; incoming ones arrive through AcceptsChange, ApplyChange and RunCall. SaveState and
 * LoadState carry all variables at once for a spawn.
 */
#include "platform/net/NetworkObject.h"

#include <algorithm>

#include "platform/net/NetworkManager.h"

namespace Poker::Net {

Variable::Variable(NetworkObject& object, WriteRight right)
    : _object(object), _right(right), _index(static_cast<MemberIndex>(object._variables.size())) {
  object._variables.push_back(this);
}

bool Variable::Publish(Bytes value) {
  // Until the spawn nobody else knows the object; its values travel with the spawn message.
  if (!_object.isSpawned()) return true;
  if (!(_right == WriteRight::Owner ? _object.isOwner() : _object.isServer())) return false;
  _object._manager->Send(Messages::SetVariable{_object._id, _index, std::move(value)});
  return true;
}

Procedure::Procedure(NetworkObject& object, CallRight right)
    : _object(object), _right(right), _index(static_cast<MemberIndex>(object._procedures.size())) {
  object._procedures.push_back(this);
}

void Procedure::Send(Bytes arguments) {
  // Only the sending side is checked here; whether a client owns the object is decided by RunCall
  // on the server.
  if (!_object.isSpawned() || _object.isServer() != (_right == CallRight::Server)) return;
  _object._manager->Send(Messages::Call{_object._id, _index, std::move(arguments)});
}

bool NetworkObject::isServer() const { return isSpawned() && _manager->isServer(); }

bool NetworkObject::isOwner() const { return isSpawned() && _manager->localClientId() == _owner; }

Bytes NetworkObject::SaveState() const {
  Writer writer;
  for (const Variable* variable : _variables) variable->WriteValue(writer);
  return writer.Take();
}

bool NetworkObject::LoadState(ByteView state) {
  Reader reader(state);
  // The state holds no names, so both sides must declare the same variables in the same order. A
  // failure leaves earlier variables already changed, so the caller must discard the object.
  return std::ranges::all_of(_variables, [&](Variable* variable) { return variable->ReadValue(reader); }) &&
         reader.atEnd();
}

bool NetworkObject::AcceptsChange(ClientId sender, MemberIndex variable, ByteView value) const {
  if (variable >= _variables.size()) return false;
  const Variable& target = *_variables[variable];
  // The server also passes on what owners wrote.
  const bool entitled = sender == kServerId || (target._right == WriteRight::Owner && sender == _owner);
  return entitled && target.Accepts(value);
}

void NetworkObject::ApplyChange(MemberIndex variable, ByteView value) {
  // Only the index is checked: a server asks AcceptsChange first, a client follows the server
  // without asking.
  if (variable < _variables.size()) _variables[variable]->Apply(value);
}

void NetworkObject::RunCall(ClientId sender, MemberIndex call, ByteView arguments) {
  if (call >= _procedures.size()) return;
  Procedure& target = *_procedures[call];
  // Server calls must come from id 0, the others from a client: client 4 sending a Server call
  // gives false != true and is dropped.
  if ((sender == kServerId) != (target._right == CallRight::Server)) return;
  if (target._right == CallRight::Owner && sender != _owner) return;
  target.Run(sender, arguments);
}

}  // namespace Poker::Net
