// A hundred real table servers on loopback, each with six scripted players at a human pace (docs/performance.md).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <ctime>
#include <fstream>
#include <list>
#include <sstream>
#include <thread>

#include "TablePlayers.h"
#include "support/ChildProcess.h"

namespace Poker::Bench {
namespace {

using Testing::ChildProcess;

constexpr std::size_t kTables = 100;
// The tables fill one after another over this time, so that they do not play in step.
constexpr auto kArrivals = 4s;
// Until the last table has dealt its first cards.
constexpr auto kWarmUp = 15s;
constexpr auto kMeasuringTime = 30s;

using Records = std::array<Latencies, kTables>;

// A server always writes its log, to the standard error that it inherits.
std::list<ChildProcess> StartServers(std::size_t count) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("poker");
  const ChildProcess::Environment settings{{"POKER_ROLE", "server"}, {"POKER_PORT", "0"}};
  const int ownError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  std::list<ChildProcess> servers;
  while (servers.size() < count) servers.emplace_back(program, settings);
  dup2(ownError, STDERR_FILENO);
  close(ownError);
  close(nowhere);
  return servers;
}

double CpuSeconds(const std::list<ChildProcess>& processes) {
  double total = 0;
  for (const ChildProcess& process : processes) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process.pid(), &clock) != 0 || clock_gettime(clock, &used) != 0) continue;
    total += Seconds(std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec)).count();
  }
  return total;
}

double PrivateMegabytes(const ChildProcess& process) {
  std::ifstream memory(fmt::format("/proc/{}/smaps_rollup", process.pid()));
  double total = 0;
  for (std::string word; memory >> word;) {
    double kilobytes = 0;
    if (word.starts_with("Private_") && memory >> kilobytes) total += kilobytes;
  }
  return total / 1024;
}

// The private pages, and those of the libraries that a server shares with other processes, but the C and C++
// runtime's, which every program maps: what a server keeps to itself where no other process maps its libraries. The
// benchmark's own processes map most of them, and so may other programs of the machine.
double AloneMegabytes(const ChildProcess& process) {
  constexpr std::array kRuntime{"/libc.so", "/libm.so", "/libstdc++.so", "/libgcc_s.so", "/ld-linux-x86-64.so"};
  std::ifstream memory(fmt::format("/proc/{}/smaps", process.pid()));
  double total = 0;
  bool countShared = false;
  for (std::string line; std::getline(memory, line);) {
    std::istringstream fields(line);
    std::string name;
    fields >> name;
    if (!name.ends_with(':')) {  // A mapping: its address, access, offset, device, inode and file.
      std::string path;
      for (int field = 0; field < 5; ++field) fields >> path;
      const auto holds = [&path](const char* part) { return path.find(part) != std::string::npos; };
      countShared = holds(".so") && std::ranges::none_of(kRuntime, holds);
      continue;
    }
    double kilobytes = 0;
    fields >> kilobytes;
    const bool shared = name == "Shared_Clean:" || name == "Shared_Dirty:";
    if (name.starts_with("Private_") || (shared && countShared)) total += kilobytes;
  }
  return total / 1024;
}

// Each table's players get a process that sleeps on their six sockets alone. One loop over all six hundred would
// mostly measure itself.
pid_t ForkPlayers(std::uint16_t port, std::size_t table, WallClock::time_point start, Latencies& latencies) {
  const pid_t child = fork();
  if (child != 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  std::this_thread::sleep_until(start + Duration(kArrivals) * table / kTables);
  PlayTable(port, start + kWarmUp, start + kWarmUp + kMeasuringTime, latencies);
  _exit(EXIT_SUCCESS);
}

// The ports that the servers announce; none when one of them did not start.
std::vector<std::uint16_t> PortsOf(std::list<ChildProcess>& servers) {
  std::vector<std::uint16_t> ports;
  for (ChildProcess& server : servers) {
    const std::string announcement = server.ReadLine().value_or("");
    if (!announcement.starts_with("listening ")) return {};
    ports.push_back(static_cast<std::uint16_t>(std::stoi(announcement.substr(announcement.find(' ')))));
  }
  return ports;
}

// What the players of every table record, in memory that the processes of the players share; null when there is none.
Records* ShareRecords() {
  void* const shared = mmap(nullptr, sizeof(Records), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  return shared != MAP_FAILED ? new (shared) Records : nullptr;
}

bool PlayedFull(const Latencies& table) { return table.count > 0 && table.stayedFull; }

// One server alone, whose libraries no other table server shares: what the first table costs a machine.
void LoneTable(benchmark::State& state) {
  std::list<ChildProcess> servers = StartServers(1);
  const std::vector<std::uint16_t> ports = PortsOf(servers);
  if (ports.empty()) return state.SkipWithError("The table server did not start");
  Records* const records = ShareRecords();
  if (records == nullptr) return state.SkipWithError("No memory to share with the players");
  const auto start = WallClock::now();
  const pid_t players = ForkPlayers(ports.front(), 0, start, records->front());
  for ([[maybe_unused]] auto once : state) std::this_thread::sleep_until(start + kWarmUp + kMeasuringTime);
  state.counters["lone_server_private_mb"] = AloneMegabytes(servers.front());
  waitpid(players, nullptr, 0);
  if (!PlayedFull(records->front())) state.SkipWithError("The table did not play with six to the end");
}
BENCHMARK(LoneTable)->Iterations(1);

void FullTables(benchmark::State& state) {
  std::list<ChildProcess> servers = StartServers(kTables);
  const std::vector<std::uint16_t> ports = PortsOf(servers);
  if (ports.empty()) return state.SkipWithError("A table server did not start");

  Records* const shared = ShareRecords();
  if (shared == nullptr) return state.SkipWithError("No memory to share with the players");
  Records& records = *shared;
  const auto start = WallClock::now();
  std::vector<pid_t> players;
  for (std::size_t i = 0; i < kTables; ++i) players.push_back(ForkPlayers(ports[i], i, start, records[i]));

  std::this_thread::sleep_until(start + kWarmUp);
  const double cpuBefore = CpuSeconds(servers);
  for ([[maybe_unused]] auto once : state) std::this_thread::sleep_for(kMeasuringTime);
  state.counters["server_cpu_percent"] =
      100 * (CpuSeconds(servers) - cpuBefore) / Seconds(kMeasuringTime).count() / kTables;
  double largest = 0;
  for (const ChildProcess& server : servers) largest = std::max(largest, PrivateMegabytes(server));
  state.counters["server_private_mb"] = largest;
  for (const pid_t child : players) waitpid(child, nullptr, 0);

  std::vector<Duration> all;
  for (const Latencies& table : records) {
    if (!PlayedFull(table)) return state.SkipWithError("A table did not play with six to the end");
    all.insert(all.end(), table.samples.begin(), table.samples.begin() + table.count);
  }
  std::ranges::sort(all);
  state.counters["action_p99_ms"] = std::chrono::duration<double, std::milli>(all[all.size() * 99 / 100]).count();
}
BENCHMARK(FullTables)->Iterations(1);

}  // namespace
}  // namespace Poker::Bench
