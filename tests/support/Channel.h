// The line between a test and one of its puppets: JSON messages over a local socket. Every wait on it is bounded.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

namespace Poker::Testing {

class Channel {
 public:
  // The environment variable that tells a puppet where its test listens.
  static constexpr const char* kAddressVariable = "POKER_TEST_CHANNEL";

  // These throw when they cannot.
  static std::unique_ptr<Channel> Listen(const std::filesystem::path& address);
  static std::unique_ptr<Channel> Connect(const std::filesystem::path& address);
  std::unique_ptr<Channel> Accept() const;

  explicit Channel(int descriptor);
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  ~Channel();

  // Whether Accept would not have to wait.
  bool hasCaller() const;
  pid_t peerProcess() const;
  int descriptor() const { return _descriptor; }

  void Send(const nlohmann::json& message) const;
  // Nothing once the other side has gone. Throws when it stays silent.
  std::optional<nlohmann::json> Receive() const;

 private:
  int _descriptor;
};

}  // namespace Poker::Testing
