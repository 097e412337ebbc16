/*
 * Starts a child program with its standard output on a pipe and follows its life through that
 * pipe. The first line carries the port, and the end of the stream is taken as the end of the
 * process. `Read` is the one place that waits: on output, a deadline or a stop request, which
 * reaches it through an eventfd. The destructor asks, waits a little, kills and reaps.
 */
#include "local_services/ServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/runtime/ParseInt.h"

namespace Poker::LocalServices {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kAnnouncement = "listening ";
constexpr size_t kReadBytes = 256;
constexpr auto kTimeToEnd = 3s;
constexpr int kCouldNotStart = 127;

std::vector<std::string> Variables(ServerProcess::Environment environment) {
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view inherited = *entry;
    const size_t equals = inherited.find('=');
    // `emplace` leaves a name that is already there alone, so the caller's variables win over the
    // inherited ones.
    environment.emplace(inherited.substr(0, equals), inherited.substr(equals + 1));
  }
  std::vector<std::string> variables;
  for (const auto& [name, value] : environment) variables.emplace_back(name).append("=").append(value);
  return variables;
}

// Runs between fork and exec, where another thread may have left any lock held: only plain system calls.
[[noreturn]] void Become(char* const* arguments, char* const* variables, pid_t service, int output, bool showLog) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A parent that died before the `prctl` call sends no signal any more; the changed parent id
  // reveals that case, so this check must come second.
  if (getppid() != service) _exit(kCouldNotStart);

  const int nowhere = open("/dev/null", O_RDWR);
  dup2(output, STDOUT_FILENO);
  dup2(nowhere, STDIN_FILENO);
  if (!showLog) dup2(nowhere, STDERR_FILENO);
  // A connection of the service that stayed open here would never end for its client.
  closefrom(STDERR_FILENO + 1);

  // The signal mask survives `execve`. If SIGTERM stayed blocked, the destructor's request to end
  // would not be delivered.
  sigset_t none;
  sigemptyset(&none);
  pthread_sigmask(SIG_SETMASK, &none, nullptr);
  execve(arguments[0], arguments, variables);
  _exit(kCouldNotStart);
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& program, const Environment& environment, bool showLog) {
  std::string path = program;
  const std::array<char*, 2> arguments{path.data(), nullptr};
  std::vector<std::string> variables = Variables(environment);
  // Everything that allocates is done before `fork`. The extra element stays null and ends the
  // list for `execve`.
  std::vector<char*> pointers(variables.size() + 1);
  std::ranges::transform(variables, pointers.begin(), [](std::string& variable) { return variable.data(); });

  std::array<int, 2> ends{-1, -1};
  const pid_t service = getpid();
  _wakeUp = eventfd(0, EFD_CLOEXEC);
  if (_wakeUp >= 0 && pipe2(ends.data(), O_CLOEXEC) == 0) _pid = fork();
  if (_pid == 0) Become(arguments.data(), pointers.data(), service, ends[1], showLog);
  if (_pid < 0) {
    // Saved first, because `close` may overwrite `errno`.
    const int error = errno;
    for (const int descriptor : {_wakeUp, ends[0], ends[1]}) close(descriptor);
    throw std::system_error(error, std::generic_category(), "cannot start a table server");
  }
  // While this copy of the writing end is open, the pipe would not report its end when the child
  // exits.
  close(ends[1]);
  _output = ends[0];
}

ServerProcess::~ServerProcess() {
  kill(_pid, SIGTERM);
  const Deadline deadline = Clock::now() + kTimeToEnd;
  // The empty token keeps `Read` off the eventfd, which stays readable after an earlier stop and
  // would make this wait spin.
  while (!Read(deadline, {}).empty()) {
  }
  // The process is not reaped yet, so its id cannot have passed to another one, even if it has
  // already ended.
  kill(_pid, SIGKILL);
  waitpid(_pid, nullptr, 0);
  close(_output);
  close(_wakeUp);
}

std::optional<int> ServerProcess::AwaitPort(std::chrono::milliseconds patience, const std::stop_token& stop) {
  // One deadline covers the whole line, however many pieces it arrives in.
  const Deadline deadline = Clock::now() + patience;
  std::string line;
  while (line.find('\n') == std::string::npos) {
    const std::string more = Read(deadline, stop);
    if (more.empty() || line.size() > kReadBytes) return std::nullopt;
    line += more;
  }
  if (!line.starts_with(kAnnouncement)) return std::nullopt;
  // For "listening 7777\n" the newline is at 14 and the prefix has 10 characters, so the 4 digits
  // are parsed.
  return ParseInt(line.substr(kAnnouncement.size(), line.find('\n') - kAnnouncement.size()));
}

void ServerProcess::AwaitEnd(const std::stop_token& stop) {
  // The output is read and dropped, so that a full pipe does not block the process.
  while (!Read(Deadline::max(), stop).empty()) {
  }
}

// Empty when the process has ended, the deadline has passed or a stop is requested.
std::string ServerProcess::Read(Deadline deadline, const std::stop_token& stop) {
  // Nothing reads the eventfd, so a stop that comes just before `poll` still wakes it.
  const std::stop_callback wake(stop, [this] { eventfd_write(_wakeUp, 1); });
  // `poll` skips a negative descriptor, so a token that cannot stop leaves only the output to wait
  // for.
  std::array<pollfd, 2> sources{
      {{.fd = _output, .events = POLLIN}, {.fd = stop.stop_possible() ? _wakeUp : -1, .events = POLLIN}}};
  while (sources.front().revents == 0) {
    // Rounded up, so that 0.4 ms left waits 1 ms and does not spin with a timeout of 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || stop.stop_requested()) return "";
    poll(sources.data(), sources.size(), static_cast<int>(std::min<int64_t>(left, std::numeric_limits<int>::max())));
  }
  std::string text(kReadBytes, '\0');
  text.resize(static_cast<size_t>(std::max<ssize_t>(read(_output, text.data(), text.size()), 0)));
  return text;
}

}  // namespace Poker::LocalServices
