// The real poker-services, on a free loopback port and with a folder of its own, for as long as this object lives.
#pragma once

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace Poker::Testing {

class ServicesProcess {
 public:
  // Of open files, as the system starts it with.
  struct DescriptorLimit {
    long soft = 0;
    long hard = 0;
  };

  // Returns when it listens, and points the game's backend and hosting settings at it. `settings` are further POKER_*
  // variables.
  explicit ServicesProcess(ChildProcess::Environment settings = {},
                           std::optional<DescriptorLimit> descriptors = std::nullopt);

  static std::filesystem::path Program();

  const std::string& url() const { return _url; }
  int port() const { return _port; }
  pid_t pid() const { return _process->pid(); }
  const std::filesystem::path& folder() const { return _folder.path(); }
  std::filesystem::path RemoteConfigFile() const { return folder() / "remote-config.json"; }

  // Lays a JSON merge patch over the shipped remote configuration: `{"gameversion": 9, "adsConfig": null}`.
  void PatchRemoteConfig(const std::string& patch) const;
  // Makes every fetch of the remote configuration fail.
  void RemoveRemoteConfig() const;

  // Returns its exit code.
  std::optional<int> Stop(int signal = SIGTERM);
  // After `Stop`: with the same data, on the same port.
  void Start();

 private:
  ChildProcess::Environment _settings;
  std::optional<DescriptorLimit> _descriptors;
  TempFolder _folder;
  int _port = 0;
  std::string _url;
  std::optional<ChildProcess> _process;
};

}  // namespace Poker::Testing
