/*
 * Runs the command loop that phone and table server share. Run starts the role, connects to the
 * test and then answers one request at a time; between requests the clock stands still. Failures
 * are collected instead of printed, and each answer carries those not yet sent, including any from
 * before the connection.
 */
#include "support/puppet/Puppet.h"

#include <gtest/gtest-spi.h>
#include <sys/socket.h>

#include <csignal>

#include "platform/runtime/Failure.h"
#include "platform/runtime/Random.h"
#include "support/Channel.h"

namespace Poker::Testing {
namespace {

// Of a type that a signal handler may read; -1 until the channel is connected.
volatile std::sig_atomic_t channelToEnd = -1;

const char* Variable(const char* name) {
  const char* const value = std::getenv(name);
  if (value == nullptr) throw std::runtime_error(std::string(name) + " is not set: a puppet is started by a test");
  return value;
}

}  // namespace

Puppet::Puppet() {
  Settings::Get().dataDir = Settings::FromEnvironment().dataDir;
  Random::SeedAll(std::stoull(Variable("POKER_TEST_SEED")));
  commands["advance"] = [this](const nlohmann::json& microseconds) {
    AdvanceBy(Duration(microseconds.get<Duration::rep>()));
    return nullptr;
  };
}

void Puppet::Run() {
  ::testing::TestPartResultArray results;
  const ::testing::ScopedFakeTestPartResultReporter reporter(&results);
  int reported = 0;

  Start();
  _testTime = Clock::Now(TimeBase::Unscaled);
  const auto channel = Channel::Connect(Variable(Channel::kAddressVariable));
  channelToEnd = channel->descriptor();
  // Closing the reading side ends the wait in Receive, so the loop finishes and Stop still runs.
  std::signal(SIGTERM, [](int) { shutdown(channelToEnd, SHUT_RD); });
  OnConnected();

  while (!Application::quitRequested()) {
    const auto request = channel->Receive();
    if (!request) break;
    nlohmann::json result;
    // If the command is unknown or throws, the result stays null and an answer is still sent.
    Failure::Contain([&] { result = commands.at(request->at("command"))(request->at("argument")); });
    std::vector<std::string> failures = TakeFailures();
    while (reported < results.size()) failures.emplace_back(results.GetTestPartResult(reported++).message());
    channel->Send({{"result", result}, {"failures", failures}});
  }
  Stop();
}

void Puppet::AdvanceBy(Duration span) {
  _testTime += span;
  // One frame, as on a slow device; it is also the least that takes in what the others have sent.
  Step(std::max(_testTime - Clock::Now(TimeBase::Unscaled), Duration::zero()));
  AfterAdvance();
}

}  // namespace Poker::Testing
