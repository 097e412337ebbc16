/*
 * Builds the program's settings from environment variables, with a default for whatever is unset
 * or empty. Small readers turn a variable into text, a number, a flag, a URL or a list, and
 * `FromEnvironment` puts the results together. A malformed number or an unknown role throws
 * instead of falling back. Some defaults are made from settings read earlier, so the order of the
 * assignments matters.
 */
#include "platform/runtime/Settings.h"

#include <fmt/core.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "platform/runtime/ParseInt.h"

namespace Poker {
namespace {

namespace fs = std::filesystem;

constexpr int kHighestPort = 65535;
constexpr int kMostTables = 256;

// An empty variable counts as unset.
std::string Text(const char* name, const std::string& fallback = "") {
  const char* const value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

// Both limits are allowed. With limits 0 and 65535, `80a` and `70000` both throw, and only an
// unset variable gives `fallback`, which is not checked itself.
int Number(const char* name, int fallback, int lowest, int highest) {
  const std::string text = Text(name);
  if (text.empty()) return fallback;
  const std::optional<int> value = ParseInt(text);
  if (!value || *value < lowest || *value > highest) {
    throw std::invalid_argument(fmt::format("{} must be a whole number from {} to {}", name, lowest, highest));
  }
  return *value;
}

// Unset means false. A word such as `true` is no number and throws.
bool Flag(const char* name) { return Number(name, 0, 0, 1) == 1; }

// Trailing slashes are cut, from the fallback too, so that a path starting with a slash can
// follow: `a//` becomes `a`.
std::string Url(const char* name, const std::string& fallback) {
  std::string url = Text(name, fallback);
  while (url.ends_with('/')) url.pop_back();
  return url;
}

// Items are not trimmed. `a,,b` gives three, the middle one empty; `a,` gives one; an unset
// variable gives none.
std::vector<std::string> List(const char* name) {
  std::vector<std::string> items;
  std::istringstream text(Text(name));
  for (std::string item; std::getline(text, item, ',');) items.push_back(item);
  return items;
}

// The comparison is exact, so `Server` throws.
Settings::Role ReadRole() {
  const std::string role = Text("POKER_ROLE", "client");
  if (role == "client") return Settings::Role::Client;
  if (role == "server") return Settings::Role::Server;
  throw std::invalid_argument("POKER_ROLE must be client or server");
}

// With `HOME` as `/home/a` and no `XDG_DATA_HOME`, this is `/home/a/.local/share/poker`. With
// neither, it is relative to the working directory.
fs::path StandardDataDir() { return fs::path(Text("XDG_DATA_HOME", Text("HOME", ".") + "/.local/share")) / "poker"; }

// Linux links `/proc/self/exe` to the running program. If the link cannot be read the result is
// empty, and paths built on it are relative to the working directory.
fs::path ProgramDir() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).parent_path();
}

// Beside the program in a build folder, under share/ once installed.
fs::path ShippedAssetsDir() {
  std::error_code error;
  const fs::path programDir = ProgramDir();
  const fs::path beside = programDir / "assets";
  // A program in `/opt/bin` without `/opt/bin/assets` gets `/opt/share/poker/assets`. A failed
  // check counts as absent.
  return fs::exists(beside, error) ? beside : programDir.parent_path() / "share/poker/assets";
}

}  // namespace

Settings& Settings::Get() {
  // Read once, so later changes to the environment do not show. If reading throws, nothing is kept
  // and the next call tries again.
  static Settings settings = FromEnvironment();
  return settings;
}

Settings Settings::FromEnvironment() {
  Settings settings;
  settings.role = ReadRole();
  // The flag is read first, so a bad `POKER_LOG` throws even on a server, which logs in either
  // case.
  settings.log = Flag("POKER_LOG") || settings.role == Role::Server;
  settings.dataDir = Text("POKER_DATA_DIR", StandardDataDir());
  settings.assetsDir = Text("POKER_ASSETS_DIR", ShippedAssetsDir());
  settings.servicesHost = Text("POKER_SERVICES_HOST", "127.0.0.1");
  settings.servicesPort = Number("POKER_SERVICES_PORT", 8470, 0, kHighestPort);
  // A sibling of the standard data folder, `poker-services` beside `poker`. It does not follow
  // `POKER_DATA_DIR`.
  settings.servicesDir = Text("POKER_SERVICES_DIR", StandardDataDir().string() + "-services");
  // Needs `assetsDir` set above: moving the assets folder moves this default with it.
  settings.remoteConfigFile = Text("POKER_REMOTE_CONFIG", settings.assetsDir / "remote-config.json");
  settings.tableServerProgram = Text("POKER_TABLE_SERVER", ProgramDir() / "poker");
  settings.maxTables = Number("POKER_MAX_TABLES", 32, 0, kMostTables);
  // Follows the services port read above, and is in turn the default for `hostingUrl`, so it must
  // be set between the two.
  settings.backendUrl = Url("POKER_BACKEND_URL", fmt::format("http://127.0.0.1:{}", settings.servicesPort));
  settings.timeUrl = Url("POKER_TIME_URL", "");
  settings.edgegapRequestId = Text("POKER_DEBUG_REQUEST_ID");
  settings.storeUrl = Url("POKER_STORE_URL", "https://play.google.com");
  settings.secondAdGameId = Text("POKER_SECOND_AD_GAME_ID");
  settings.adTestDevices = List("POKER_AD_TEST_DEVICES");
  settings.listenAddress = Text("POKER_LISTEN_ADDRESS", "127.0.0.1");
  settings.port = Number("POKER_PORT", 7777, 0, kHighestPort);
  settings.hostingUrl = Url("POKER_HOSTING_URL", settings.backendUrl);
  settings.hostingToken = Text("POKER_HOSTING_TOKEN");
  settings.privateTicketsUrl = Url("POKER_PRIVATE_TICKETS_URL", "");
  settings.randomTicketsUrl = Url("POKER_RANDOM_TICKETS_URL", "");
  // Kept exactly as given, with any trailing slash.
  settings.selfDeleteUrl = Text("ARBITRIUM_DELETE_URL");
  settings.selfDeleteToken = Text("ARBITRIUM_DELETE_TOKEN");
  return settings;
}

}  // namespace Poker
