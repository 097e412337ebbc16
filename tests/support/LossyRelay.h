// A poor network between any number of clients and one UDP server on loopback. In both directions it drops some
// datagrams and holds each of the rest back for a time of its own, on the stepped clock, so that they also overtake one
// another.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/net/Wire.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Random.h"

namespace Poker::Testing {

class LossyRelay {
 public:
  LossyRelay(std::uint16_t serverPort, double lossRate, Duration longestDelay);

  // Where the clients send to.
  std::uint16_t port() const { return _front.port(); }
  void setLossRate(double lossRate) { _lossRate = lossRate; }
  int dropped() const { return _dropped; }
  // A client that connects anew counts again.
  std::size_t clientCount() const { return _backs.size(); }

 private:
  struct Datagram {
    std::uint16_t port;  // Of the other side.
    Net::Bytes bytes;
  };

  class Socket {
   public:
    Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    std::uint16_t port() const;
    std::optional<Datagram> Receive() const;
    void Send(const Datagram& datagram) const;

   private:
    int _descriptor;
  };

  void Pass();
  void Hold(const Socket& exit, Datagram datagram);

  std::uint16_t _serverPort;
  double _lossRate;
  Duration _longestDelay;
  Random _random{1};
  int _dropped = 0;
  Socket _front;
  // By the client's port. The server tells its clients apart by the port they send from.
  std::map<std::uint16_t, Socket> _backs;
  std::multimap<Duration, std::pair<const Socket*, Datagram>> _held;
  Subscription _eachFrame;
};

}  // namespace Poker::Testing
