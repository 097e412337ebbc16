/*
 * Runs the services program as a child process and learns its address from the first line it
 * prints. The constructor fills in the environment and copies the remote configuration before
 * `Start`, and then points the global settings at the result. `Start` can run again after `Stop`,
 * since the environment, folder and port are kept.
 */
#include "support/ServicesProcess.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/runtime/Assets.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Settings.h"

namespace Poker::Testing {
namespace {

constexpr size_t kTokenBytes = 18;

}  // namespace

ServicesProcess::ServicesProcess(ChildProcess::Environment settings, std::optional<DescriptorLimit> descriptors)
    : _settings(std::move(settings)), _descriptors(descriptors) {
  _settings["POKER_SERVICES_HOST"] = "127.0.0.1";
  _settings["POKER_SERVICES_DIR"] = folder();
  _settings["POKER_REMOTE_CONFIG"] = RemoteConfigFile();
  // A token from the caller wins here, whereas the three values above replace the caller's.
  _settings.try_emplace("POKER_HOSTING_TOKEN", Random::SecureToken(kTokenBytes));
  std::filesystem::copy_file(Assets::Root() / "remote-config.json", RemoteConfigFile());
  Start();
  Settings::Get().backendUrl = Settings::Get().hostingUrl = _url;
  Settings::Get().hostingToken = _settings["POKER_HOSTING_TOKEN"];
}

std::filesystem::path ServicesProcess::Program() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "poker-services";
}

void ServicesProcess::PatchRemoteConfig(const std::string& patch) const {
  // It starts from the file as it stands, so patches add up; a null in a patch removes that key.
  auto config = nlohmann::json::parse(std::ifstream(RemoteConfigFile()));
  config.merge_patch(nlohmann::json::parse(patch));
  Files::WriteAtomically(RemoteConfigFile(), config.dump());
}

void ServicesProcess::RemoveRemoteConfig() const { std::filesystem::remove(RemoteConfigFile()); }

std::optional<int> ServicesProcess::Stop(int signal) { return _process->End(signal); }

void ServicesProcess::Start() {
  // Zero on the first start; later the port announced before, which keeps the URL the same.
  _settings["POKER_SERVICES_PORT"] = std::to_string(_port);
  if (_descriptors) {
    // The soft limit is lowered first because the hard one may not fall below it. `exec` then
    // replaces the shell, so the child's pid is that of the services; `$0` is the program path
    // passed after the script.
    const std::string limit =
        fmt::format(R"(ulimit -Sn {} && ulimit -Hn {} && exec "$0")", _descriptors->soft, _descriptors->hard);
    _process.emplace("/bin/sh", _settings, std::vector<std::string>{"-c", limit, Program().string()});
  } else {
    _process.emplace(Program(), _settings);
  }
  const std::string announcement = _process->ReadLine().value_or("");
  const size_t url = announcement.find("http://");
  if (url == std::string::npos) throw std::runtime_error("poker-services did not start");
  _url = announcement.substr(url);
  // The last colon precedes the port: a URL ending in ":4321" gives 4321.
  _port = std::stoi(_url.substr(_url.rfind(':') + 1));
}

}  // namespace Poker::Testing
