/*
 * Sends commands as JSON to another process and waits for each answer, turning the failures listed
 * there into failures of the current test. Everything goes through `TryAsk`; when no answer comes
 * it drops the channel, and from then on the remote counts as not running. A phone starts its
 * process first and then accepts the connection from it.
 */
#include "support/Remotes.h"

#include <gtest/gtest.h>

#include <csignal>

#include "support/Screenshot.h"
#include "support/ServicesProcess.h"

namespace Poker::Testing {

std::filesystem::path Remote::Program() { return ServicesProcess::Program().replace_filename("poker-puppet"); }

void Remote::Kill() {
  if (!isRunning()) return;
  kill(_channel->peerProcess(), SIGKILL);
  // The channel ends when the process has.
  _channel->Receive();
  _channel.reset();
}

std::optional<nlohmann::json> Remote::TryAsk(const char* command, const nlohmann::json& argument) {
  if (!isRunning()) return std::nullopt;
  _channel->Send({{"command", command}, {"argument", argument}});
  const std::optional<nlohmann::json> answer = _channel->Receive();
  if (!answer) {
    _channel.reset();
    EXPECT_TRUE(mayEnd) << _name << " ended at " << command << ' ' << argument;
    return std::nullopt;
  }
  for (const std::string failure : answer->at("failures")) {
    ADD_FAILURE() << _name << ", at " << command << ' ' << argument << ": " << failure;
  }
  return answer->at("result");
}

nlohmann::json Remote::Ask(const char* command, const nlohmann::json& argument) {
  std::optional<nlohmann::json> result = TryAsk(command, argument);
  if (!result) throw std::runtime_error(_name + " is not running");
  return std::move(*result);
}

void Remote::Advance(Duration span) {
  // A frozen process would not answer, and the wait in `TryAsk` would hang.
  if (!isFrozen) TryAsk("advance", span.count());
}

RemoteTable::RemoteTable(std::unique_ptr<Channel> channel) : Remote("The table server") {
  Attach(std::move(channel));
  mayEnd = true;
}

RemotePhone::RemotePhone(std::string name, const Channel& listener, ChildProcess::Environment environment)
    : Remote(std::move(name)), _listener(listener), _environment(std::move(environment)) {
  // Set once, so that each launch finds the same data; it replaces a value given by the caller.
  _environment["POKER_DATA_DIR"] = _data.path();
}

void RemotePhone::Launch() {
  Quit();
  _process.emplace(Program(), _environment);
  Attach(_listener.Accept());
}

void RemotePhone::Quit() {
  if (!isRunning()) return;
  // The channel goes before the wait, since nothing else here tells the process to end. After
  // `Kill` the channel is already gone, so no exit code is checked.
  Attach(nullptr);
  EXPECT_EQ(_process->Wait(), 0) << name() << " did not quit cleanly";
}

void RemotePhone::Save(const std::string& picture) {
  Ask("save", {{"folder", screenshotFolder.string()}, {"name", picture}});
}

}  // namespace Poker::Testing
