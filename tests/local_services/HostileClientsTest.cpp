// Clients that connect and then say nothing, or a byte at a time, against the real service in real time.
#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/net/Http.h"
#include "support/RuntimeTest.h"
#include "support/ServicesProcess.h"

namespace Poker::Testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Enough to take every thread of a pool that gives each connection a thread.
constexpr int kIdleClients = 150;
constexpr int kTricklingClients = 40;
// Longer than the time-out of any single read that a server might set.
constexpr auto kTrickleInterval = 2s;
// Far longer than an answer takes, and far shorter than the game's sign-in waits.
constexpr auto kAnswerBound = 1s;
constexpr auto kStopBound = 2s;
// Longer than any deadline that the service may give a request, and still short for a test.
constexpr auto kDeadlineBound = 30s;

// A TCP connection to the service, written to by hand.
class RawClient {
 public:
  explicit RawClient(int port) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ADD_FAILURE() << "connect";
  }
  ~RawClient() { close(_socket); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  // False once the service has closed its end.
  bool Send(std::string_view bytes) const {
    return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }

  // What the service sends until it closes the connection, or `patience` passes; `closed` says which.
  std::string Read(std::chrono::milliseconds patience, bool* closed = nullptr) const {
    std::string received;
    const auto end = Clock::now() + patience;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      pollfd readable{.fd = _socket, .events = POLLIN, .revents = 0};
      if (poll(&readable, 1, static_cast<int>(std::max(left, 0ms).count())) <= 0) break;
      char buffer[4096];
      const ssize_t count = recv(_socket, buffer, sizeof buffer, 0);
      if (count <= 0) {
        if (closed != nullptr) *closed = true;
        return received;
      }
      received.append(buffer, static_cast<size_t>(count));
    }
    if (closed != nullptr) *closed = false;
    return received;
  }

 private:
  int _socket;
};

// The game's own probe, with the time it took.
std::pair<int, Clock::duration> Probe(const ServicesProcess& services) {
  const auto start = Clock::now();
  const int status = Net::Http::SendBlocking({.method = "GET", .url = services.url() + "/", .timeout = 10s}).status;
  return {status, Clock::now() - start};
}

class HostileClientsTest : public RuntimeTest {
 protected:
  // Idle connections, and connections that have begun a request that they will send a byte at a time.
  void Crowd() {
    for (int i = 0; i < kIdleClients; ++i) idle.push_back(std::make_unique<RawClient>(services.port()));
    for (int i = 0; i < kTricklingClients; ++i) {
      trickling.push_back(std::make_unique<RawClient>(services.port()));
      trickling.back()->Send(kTrickled.substr(0, 1));
    }
    sent = 1;
  }

  // The next byte of each trickling request. False when the service has closed every one of them.
  bool Trickle() {
    const std::string_view next = kTrickled.substr(sent++ % kTrickled.size(), 1);
    bool anyOpen = false;
    for (const auto& client : trickling) anyOpen = client->Send(next) || anyOpen;
    return anyOpen;
  }

  static constexpr std::string_view kTrickled = "GET / HTTP/1.1\r\nHost: x\r\nX-Pad: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";

  ServicesProcess services;
  std::vector<std::unique_ptr<RawClient>> idle;
  std::vector<std::unique_ptr<RawClient>> trickling;
  size_t sent = 0;
};

TEST_F(HostileClientsTest, TheProbeIsAnsweredPromptlyWhileOthersHoldConnectionsOpen) {
  Crowd();
  for (int tick = 0; tick < 3; ++tick) {
    const auto [status, took] = Probe(services);
    EXPECT_EQ(status, 200) << tick;
    EXPECT_LT(took, kAnswerBound) << tick;
    std::this_thread::sleep_for(kTrickleInterval);
    Trickle();
  }
}

TEST_F(HostileClientsTest, ARequestThatTakesTooLongIsCutOffHoweverSteadilyItComes) {
  Crowd();
  const auto start = Clock::now();
  while (Trickle() && Clock::now() - start < kDeadlineBound) std::this_thread::sleep_for(kTrickleInterval);
  EXPECT_LT(Clock::now() - start, kDeadlineBound);
  for (const auto& client : idle) {
    bool closed = false;
    client->Read(0ms, &closed);
    ASSERT_TRUE(closed);
  }
}

TEST_F(HostileClientsTest, EndlessHeadersAreRefusedBeforeTheyEnd) {
  const RawClient client(services.port());
  client.Send("GET / HTTP/1.1\r\nHost: x\r\n");
  const std::string line = "X-Filler: " + std::string(90, 'a') + "\r\n";
  for (int i = 0; i < 1000 && client.Send(line); ++i) {
  }
  bool closed = false;
  EXPECT_THAT(client.Read(5s, &closed), testing::StartsWith("HTTP/1.1 431 "));
  EXPECT_TRUE(closed);
}

TEST_F(HostileClientsTest, SigtermEndsTheServiceAtOnceWhateverItsClientsDo) {
  Crowd();
  Trickle();
  const auto start = Clock::now();
  EXPECT_EQ(services.Stop(SIGTERM), 0);
  EXPECT_LT(Clock::now() - start, kStopBound);
}

}  // namespace
}  // namespace Poker::Testing
