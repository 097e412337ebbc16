// One table-server process. It ends with this object, and is killed by the system when the thread that made the object
// goes, so not even a service that is killed leaves one behind.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <stop_token>
#include <string>

namespace Poker::LocalServices {

class ServerProcess {
 public:
  using Environment = std::map<std::string, std::string>;

  // Runs `program` without a shell or arguments, in the service's environment with `environment` laid over it. Its log
  // goes to the service's standard error or nowhere. Throws when the system has no room for it.
  ServerProcess(const std::filesystem::path& program, const Environment& environment, bool showLog);
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  // Asks it to end, kills it when it does not, and reaps it.
  ~ServerProcess();

  // The port it announces. Nothing when it ends or says something else, or when the patience or `stop` ends the wait.
  std::optional<int> AwaitPort(std::chrono::milliseconds patience, const std::stop_token& stop);
  // Until it has ended, or a stop is requested.
  void AwaitEnd(const std::stop_token& stop);

 private:
  using Deadline = std::chrono::steady_clock::time_point;

  std::string Read(Deadline deadline, const std::stop_token& stop);

  pid_t _pid = -1;
  int _output = -1;  // Closed at the other end when the process ends.
  int _wakeUp = -1;
};

}  // namespace Poker::LocalServices
