// Everything that can be set from outside: the POKER_* environment variables, which the README lists.
#pragma once

#include <filesystem>
#include <string>

namespace Poker {

struct Settings {
  enum class Role { Client, Server };

  // Read from the environment at first use. A test may change them.
  static Settings& Get();

  // Throws `std::invalid_argument`, naming the variable, when a value is malformed.
  static Settings FromEnvironment();

  Role role = Role::Client;
  bool log = false;
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;

  // The root of the player backend's API, without a closing slash.
  std::string backendUrl;

  // The UDP port of a table server.
  int port = 0;
};

}  // namespace Poker
