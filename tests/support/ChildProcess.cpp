#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>
#include <thread>

namespace Poker::Testing {
namespace {

using namespace std::chrono_literals;

constexpr int kCouldNotStart = 127;
constexpr int kSignalled = 128;

std::vector<std::string> Overlay(const ChildProcess::Environment& environment) {
  std::vector<std::string> entries;
  for (char** inherited = environ; *inherited; ++inherited) {
    const std::string entry = *inherited;
    if (!environment.contains(entry.substr(0, entry.find('=')))) entries.push_back(entry);
  }
  for (const auto& [name, value] : environment) entries.emplace_back(name).append("=").append(value);
  return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, const Environment& environment,
                           const std::vector<std::string>& arguments, Errors errors) {
  // Everything is allocated before the fork: another thread may hold the allocator's lock at that moment.
  std::vector<std::string> command = arguments;
  command.insert(command.begin(), program.string());
  std::vector<std::string> variables = Overlay(environment);
  const std::vector<char*> argv = Pointers(command);
  const std::vector<char*> envp = Pointers(variables);

  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  _pid = fork();
  if (_pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (_pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDOUT_FILENO);
    if (errors == Errors::Read) dup2(ends[1], STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    _exit(kCouldNotStart);
  }
  close(ends[1]);
  _output = ends[0];
}

ChildProcess::~ChildProcess() {
  if (!End(SIGTERM)) End(SIGKILL);
  close(_output);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds patience) {
  size_t end = 0;
  while ((end = _unread.find('\n')) == std::string::npos) {
    pollfd output{.fd = _output, .events = POLLIN, .revents = 0};
    if (poll(&output, 1, static_cast<int>(patience.count())) <= 0) return std::nullopt;
    std::array<char, 512> buffer{};
    const ssize_t count = read(_output, buffer.data(), buffer.size());
    if (count <= 0) return std::nullopt;
    _unread.append(buffer.data(), static_cast<size_t>(count));
  }
  std::string line = _unread.substr(0, end);
  _unread.erase(0, end + 1);
  return line;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!_exitCode) {
    int status = 0;
    if (waitpid(_pid, &status, WNOHANG) == _pid) {
      _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
    } else if (std::chrono::steady_clock::now() >= deadline) {
      break;
    } else {
      std::this_thread::sleep_for(1ms);
    }
  }
  return _exitCode;
}

std::optional<int> ChildProcess::End(int signal) {
  if (!_exitCode) kill(_pid, signal);
  return Wait();
}

bool Eventually(const std::function<bool()>& holds) {
  const auto deadline = std::chrono::steady_clock::now() + ChildProcess::kPatience;
  while (!holds()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace Poker::Testing
