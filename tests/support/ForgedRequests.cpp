#include "support/ForgedRequests.h"

#include <enet/enet.h>
#include <sys/socket.h>

#include <array>
#include <cstddef>

namespace Poker::Testing {

ForgedRequests::ForgedRequests(std::uint16_t port, int addresses, std::size_t socketsPerAddress) : _port(port) {
  for (int index = 0; index < addresses; ++index) {
    ENetAddress own{.host = ENET_HOST_ANY, .port = 0};
    enet_address_set_host_ip(&own, Address(index).c_str());
    for (std::size_t socket = 0; socket < socketsPerAddress; ++socket) {
      if (ENetHost* host = enet_host_create(&own, 1, 1, 0, 0)) _hosts.push_back(host);
    }
  }
}

ForgedRequests::~ForgedRequests() {
  for (ENetHost* host : _hosts) enet_host_destroy(host);
}

std::string ForgedRequests::Address(int index) { return "127.0.1." + std::to_string(index + 1); }

void ForgedRequests::Volley() {
  ENetAddress server{.host = ENET_HOST_ANY, .port = _port};
  enet_address_set_host_ip(&server, "127.0.0.1");
  for (ENetHost* host : _hosts) {
    // Each request gets a connection id of its own, so the server takes it for another.
    enet_peer_reset(host->peers);
    enet_host_connect(host, &server, 1, 0);
    enet_host_flush(host);
  }
}

int ForgedRequests::TakeReplies() {
  int count = 0;
  std::array<std::byte, ENET_PROTOCOL_MAXIMUM_MTU> datagram{};
  for (ENetHost* host : _hosts) {
    while (recv(host->socket, datagram.data(), datagram.size(), MSG_DONTWAIT) > 0) ++count;
  }
  return count;
}

}  // namespace Poker::Testing
