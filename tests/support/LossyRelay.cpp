#include "support/LossyRelay.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

#include "platform/runtime/FrameLoop.h"

namespace Poker::Testing {
namespace {

constexpr std::size_t kLargestDatagram = 4096;

sockaddr_in Loopback(std::uint16_t port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

}  // namespace

LossyRelay::Socket::Socket() : _descriptor(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  sockaddr_in address = Loopback(0);
  if (bind(_descriptor, Generic(address), sizeof address) != 0) throw std::system_error(errno, std::generic_category());
}

LossyRelay::Socket::~Socket() { close(_descriptor); }

std::uint16_t LossyRelay::Socket::port() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(_descriptor, Generic(address), &size);
  return ntohs(address.sin_port);
}

std::optional<LossyRelay::Datagram> LossyRelay::Socket::Receive() const {
  Net::Bytes bytes(kLargestDatagram);
  sockaddr_in sender{};
  socklen_t size = sizeof sender;
  const ssize_t count = recvfrom(_descriptor, bytes.data(), bytes.size(), 0, Generic(sender), &size);
  if (count < 0) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(count));
  return Datagram{ntohs(sender.sin_port), std::move(bytes)};
}

void LossyRelay::Socket::Send(const Datagram& datagram) const {
  sockaddr_in address = Loopback(datagram.port);
  sendto(_descriptor, datagram.bytes.data(), datagram.bytes.size(), 0, Generic(address), sizeof address);
}

LossyRelay::LossyRelay(std::uint16_t serverPort, double lossRate, Duration longestDelay)
    : _serverPort(serverPort),
      _lossRate(lossRate),
      _longestDelay(longestDelay),
      _eachFrame(FrameLoop::onPoll.Subscribe(this, &LossyRelay::Pass)) {}

void LossyRelay::Pass() {
  while (auto request = _front.Receive()) Hold(_backs[request->port], {_serverPort, std::move(request->bytes)});
  for (const auto& [clientPort, back] : _backs) {
    while (auto answer = back.Receive()) Hold(_front, {clientPort, std::move(answer->bytes)});
  }
  while (!_held.empty() && _held.begin()->first <= Clock::Now()) {
    const auto& [exit, datagram] = _held.begin()->second;
    exit->Send(datagram);
    _held.erase(_held.begin());
  }
}

void LossyRelay::Hold(const Socket& exit, Datagram datagram) {
  if (_random.NextDouble() < _lossRate) {
    ++_dropped;
  } else {
    _held.emplace(Clock::Now() + ToDuration(_random.NextDouble() * _longestDelay),
                  std::pair(&exit, std::move(datagram)));
  }
}

}  // namespace Poker::Testing
