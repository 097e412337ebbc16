// Reliable, ordered calls between a network object and its replicas. A call is a member of the object: invoking it
// sends the arguments, and the receiving side runs whatever it gave to Handle.
#pragma once

#include <functional>
#include <utility>

#include "platform/net/NetworkObject.h"

namespace Poker::Net {

// From a client to the server, whose handler is told the calling connection.
template <typename... Args>
class ServerCall final : public Procedure {
 public:
  using Handler = std::function<void(ClientId caller, const Args&...)>;

  explicit ServerCall(NetworkObject& object, CallRight right = CallRight::AnyClient) : Procedure(object, right) {}

  void operator()(const Args&... args) { Send(Writer().Write(args...).Take()); }
  void Handle(Handler handler) { _handler = std::move(handler); }

 private:
  void Run(ClientId caller, ByteView arguments) override {
    const auto readAndRun = [&](Args... args) {
      if (_handler && Reader(arguments).ReadAll(args...)) _handler(caller, args...);
    };
    readAndRun(Args{}...);
  }

  Handler _handler;
};

// From the server to every client.
template <typename... Args>
class ClientCall final : public Procedure {
 public:
  using Handler = std::function<void(const Args&...)>;

  explicit ClientCall(NetworkObject& object) : Procedure(object, CallRight::Server) {}

  void operator()(const Args&... args) { Send(Writer().Write(args...).Take()); }
  void Handle(Handler handler) { _handler = std::move(handler); }

 private:
  void Run(ClientId, ByteView arguments) override {
    const auto readAndRun = [&](Args... args) {
      if (_handler && Reader(arguments).ReadAll(args...)) _handler(args...);
    };
    readAndRun(Args{}...);
  }

  Handler _handler;
};

}  // namespace Poker::Net
