// The main function of every benchmark program. It prints each counter of each benchmark as one `name value` line.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Takes the place of the library's own reporter, and remembers across all runs whether one failed,
// for the exit status.
class FigureReporter final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        // Failures go to standard error, so that standard output holds figures alone.
        fmt::print(stderr, "{} failed: {}\n", run.benchmark_name(), run.error_message);
        _failed = true;
      } else if (run.run_type == Run::RT_Iteration) {
        // Aggregates over repetitions, such as a mean, do not get here.
        for (const auto& [name, counter] : run.counters) Print(name, counter.value);
      }
    }
  }

  bool failed() const { return _failed; }

 private:
  static void Print(const std::string& name, double value) {
    // Three decimals below 1000, none from there on: 12.3456 prints as 12.346, and 25000.7 as
    // 25001.
    fmt::print("{} {:.{}f}\n", name, value, value < 1000 ? 3 : 0);
  }

  bool _failed = false;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // A mistyped flag ends the program before any benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
