// Clients that connect and then say nothing, or a byte at a time, or hold many connections or bodies, against the real
// service in real time.
#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/net/Http.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Settings.h"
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
// Of open files, and three times as many connections.
constexpr long kDescriptorLimit = 128;
constexpr int kHeldClients = 3 * kDescriptorLimit;
// Bodies that would take the service to some 250 MiB if it held them all.
constexpr long kBodyClients = 4000;
constexpr size_t kBodyBytes = size_t{64} * 1024;
constexpr long kOwnDescriptors = 100;
constexpr long kMemorySampling = 250;
constexpr long kMemoryBoundKiB = 150 * 1024;
constexpr long kMemoryLeftKiB = 32 * 1024;
// The sanitizers' own memory swamps the service's.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif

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

  // As much of `bytes` as the connection takes without waiting.
  void Offer(std::string_view bytes) const { send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT); }

  bool IsClosed() const {
    bool closed = false;
    Read(0ms, &closed);
    return closed;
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

// Resident memory, as the system counts it.
long ResidentKiB(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(line.find_first_of("0123456789")));
  }
  return 0;
}

// The soft limit on open files, and the hard.
std::pair<std::string, std::string> DescriptorLimitOf(pid_t process) {
  std::ifstream limits(fmt::format("/proc/{}/limits", process));
  for (std::string line; std::getline(limits, line);) {
    if (!line.starts_with("Max open files")) continue;
    std::istringstream numbers(line.substr(std::string_view("Max open files").size()));
    std::pair<std::string, std::string> limit;
    numbers >> limit.first >> limit.second;
    return limit;
  }
  return {};
}

// Lets this process open as many connections as it is allowed, and returns that number.
long RaiseOwnDescriptorLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  return static_cast<long>(limit.rlim_cur);
}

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

// A limit that the service cannot raise, far below the connections held open.
TEST_F(HostileClientsTest, HeldConnectionsNeverTakeTheDescriptorsThatAnswersNeedAndTheOldestGoFirst) {
  const std::filesystem::path server = dataFolder.path() / "server";
  Files::WriteAtomically(server, "#!/bin/sh\necho listening 4242; exec sleep 300\n");
  std::filesystem::permissions(server, std::filesystem::perms::owner_all);
  const ServicesProcess limited({{"POKER_TABLE_SERVER", server}, {"POKER_MAX_TABLES", "2"}},
                                ServicesProcess::DescriptorLimit{.soft = kDescriptorLimit, .hard = kDescriptorLimit});
  std::vector<std::unique_ptr<RawClient>> held;
  for (int i = 0; i < kHeldClients; ++i) held.push_back(std::make_unique<RawClient>(limited.port()));

  for (int probe = 0; probe < 3; ++probe) {
    const auto [status, took] = Probe(limited);
    EXPECT_EQ(status, 200) << probe;
    EXPECT_LT(took, kAnswerBound) << probe;
  }
  // A table server needs descriptors of the service's own.
  const Net::HttpRequest deploy{.method = "POST",
                                .url = limited.url() + "/v1/deploy",
                                .headers = {{"authorization", "token " + Settings::Get().hostingToken}},
                                .body = R"({"app_name": "poker", "tags": ["4821#5#0"]})"};
  const std::string id = nlohmann::json::parse(Net::Http::SendBlocking(deploy).body).value("request_id", "");
  EXPECT_TRUE(Eventually([&] {
    const Net::HttpRequest status{.url = limited.url() + "/v1/status/" + id, .headers = deploy.headers};
    return nlohmann::json::parse(Net::Http::SendBlocking(status).body).value("current_status", "") == "Status.READY";
  }));
  EXPECT_TRUE(held.front()->IsClosed());
  EXPECT_FALSE(held.back()->IsClosed());
}

TEST_F(HostileClientsTest, TheServiceRaisesItsDescriptorLimitAsFarAsItMay) {
  const long hard = RaiseOwnDescriptorLimit();
  const ServicesProcess started({}, ServicesProcess::DescriptorLimit{.soft = kDescriptorLimit, .hard = hard});
  const std::string expected = std::to_string(hard);
  EXPECT_EQ(DescriptorLimitOf(started.pid()), std::pair(expected, expected));
}

// Each sends the header of a body of the greatest size, and all of the body but its last byte.
TEST_F(HostileClientsTest, ManyHalfSentBodiesKeepTheServiceSmallAndItGivesTheMemoryBack) {
  const long clients = std::min(kBodyClients, RaiseOwnDescriptorLimit() - kOwnDescriptors);
  const std::string request = fmt::format("PUT /v1/player/name HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n{}",
                                          kBodyBytes, std::string(kBodyBytes - 1, 'x'));
  const long before = ResidentKiB(services.pid());
  long most = before;
  {
    std::vector<std::unique_ptr<RawClient>> senders;
    for (long i = 0; i < clients; ++i) {
      senders.push_back(std::make_unique<RawClient>(services.port()));
      senders.back()->Offer(request);
      if (i % kMemorySampling == 0) most = std::max(most, ResidentKiB(services.pid()));
    }
    const auto [status, took] = Probe(services);
    EXPECT_EQ(status, 200);
    most = std::max(most, ResidentKiB(services.pid()));
  }
  if (kMeasuresMemory) {
    EXPECT_LT(most, kMemoryBoundKiB);
    EXPECT_TRUE(Eventually([&] { return ResidentKiB(services.pid()) < before + kMemoryLeftKiB; }))
        << ResidentKiB(services.pid()) << " KiB after " << most;
  }
  EXPECT_EQ(services.Stop(SIGTERM), 0);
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
