#include "support/Channel.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <system_error>

namespace Poker::Testing {
namespace {

constexpr timeval kPatience{.tv_sec = 120};

int Checked(int result, const char* what) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), what);
  return result;
}

std::unique_ptr<Channel> Open(const std::filesystem::path& path, decltype(&connect) attach) {
  auto channel = std::make_unique<Channel>(Checked(socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0), "socket"));
  sockaddr_un address{.sun_family = AF_UNIX};
  path.native().copy(address.sun_path, sizeof address.sun_path - 1);
  Checked(attach(channel->descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address), path.c_str());
  return channel;
}

}  // namespace

std::unique_ptr<Channel> Channel::Listen(const std::filesystem::path& address) {
  auto channel = Open(address, bind);
  Checked(listen(channel->_descriptor, SOMAXCONN), "listen");
  return channel;
}

std::unique_ptr<Channel> Channel::Connect(const std::filesystem::path& address) { return Open(address, connect); }

std::unique_ptr<Channel> Channel::Accept() const {
  return std::make_unique<Channel>(Checked(accept4(_descriptor, nullptr, nullptr, SOCK_CLOEXEC), "No puppet called"));
}

Channel::Channel(int descriptor) : _descriptor(descriptor) {
  setsockopt(_descriptor, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
}

Channel::~Channel() { close(_descriptor); }

bool Channel::hasCaller() const {
  pollfd source{.fd = _descriptor, .events = POLLIN};
  return poll(&source, 1, 0) > 0;
}

pid_t Channel::peerProcess() const {
  ucred peer{};
  socklen_t size = sizeof peer;
  Checked(getsockopt(_descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size), "getsockopt");
  return peer.pid;
}

void Channel::Send(const nlohmann::json& message) const {
  const std::string text = message.dump();
  send(_descriptor, text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<nlohmann::json> Channel::Receive() const {
  const ssize_t size = recv(_descriptor, nullptr, 0, MSG_PEEK | MSG_TRUNC);
  if (size < 0 && errno == EAGAIN) throw std::runtime_error("The other side of the channel does not answer");
  if (size <= 0) return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');
  recv(_descriptor, text.data(), text.size(), 0);
  return nlohmann::json::parse(text);
}

}  // namespace Poker::Testing
