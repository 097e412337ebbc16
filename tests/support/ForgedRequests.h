// Connection requests that nobody will complete, as a sender that forges the address of each datagram would make them:
// ENet's opening datagram from a number of sockets on each of a number of loopback addresses. Nothing reads what a
// server sends back to those sockets, but it can be counted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct _ENetHost;

namespace Poker::Testing {

class ForgedRequests {
 public:
  ForgedRequests(std::uint16_t port, int addresses, std::size_t socketsPerAddress);
  ForgedRequests(const ForgedRequests&) = delete;
  ForgedRequests& operator=(const ForgedRequests&) = delete;
  ~ForgedRequests();

  // The addresses in use: 127.0.1.1 and on.
  static std::string Address(int index);

  // A new request from every socket; about 50 bytes each.
  void Volley();

  // The datagrams that the server has sent them since this was last asked.
  int TakeReplies();

 private:
  std::uint16_t _port;
  std::vector<_ENetHost*> _hosts;
};

}  // namespace Poker::Testing
