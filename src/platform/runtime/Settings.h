// Everything that can be set from outside: the POKER_* environment variables, which the README lists.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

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
  // The time service; empty when the backend is that too.
  std::string timeUrl;
  // The host of the store's pages.
  std::string storeUrl;

  // The deployment that the debugging aids try the hosting API on.
  std::string edgegapRequestId;

  // Half of the launches use this game at the engine's advert network, when it is set.
  std::string secondAdGameId;
  // The advertising identifiers of the devices that are sent test adverts.
  std::vector<std::string> adTestDevices;

  // Where poker-services listens, keeps its data and reads the remote configuration.
  std::string servicesHost;
  int servicesPort = 0;
  std::filesystem::path servicesDir;
  std::filesystem::path remoteConfigFile;
  // What it runs as a table server, and how many of them at most.
  std::filesystem::path tableServerProgram;
  int maxTables = 0;

  // Where a table server listens: an IPv4 address and a UDP port.
  std::string listenAddress;
  int port = 0;

  // The hosting vendor's REST API, and the secret that authorises requests to it.
  std::string hostingUrl;
  std::string hostingToken;
  // The vendor's two ticket matchmakers; empty when they are at `hostingUrl` too.
  std::string privateTicketsUrl;
  std::string randomTicketsUrl;
  // How a table server has itself deleted. The hosting vendor sets these two.
  std::string selfDeleteUrl;
  std::string selfDeleteToken;
};

}  // namespace Poker
