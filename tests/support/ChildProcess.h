// A program that a test runs beside itself. It never outlives this object, nor the test's process, and every wait
// for it is bounded.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Poker::Testing {

class ChildProcess {
 public:
  using Environment = std::map<std::string, std::string>;

  static constexpr std::chrono::seconds kPatience{30};

  // Where the child's standard error goes: to the test's, or with its standard output to `ReadLine`.
  enum class Errors { Shared, Read };

  // The child gets the test's environment with `environment` laid over it.
  ChildProcess(const std::filesystem::path& program, const Environment& environment,
               const std::vector<std::string>& arguments = {}, Errors errors = Errors::Shared);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return _pid; }

  // The next line of its standard output; none when that has ended or stays silent.
  std::optional<std::string> ReadLine(std::chrono::milliseconds patience = kPatience);

  // Its exit code, or 128 plus the signal that ended it; none when it still runs after `patience`.
  std::optional<int> Wait(std::chrono::milliseconds patience = kPatience);

  // Sends `signal` unless it has ended already, and waits.
  std::optional<int> End(int signal);

 private:
  pid_t _pid = -1;
  int _output = -1;
  std::string _unread;
  std::optional<int> _exitCode;
};

// Waits, in real time and with a child's patience, for something that another process brings about.
bool Eventually(const std::function<bool()>& holds);

}  // namespace Poker::Testing
