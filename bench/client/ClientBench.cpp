// The client's frames, start and memory. docs/performance.md says what each figure measures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Sitting.h"
#include "minigames/slots/SlotMachine.h"
#include "platform/runtime/FrameLoop.h"

namespace Poker::Bench {
namespace {

using Output = Sitting::Output;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::array kCashModes{RuleMode::TexasHoldEm, RuleMode::Omaha, RuleMode::FoldOrAllIn};

class Timings {
 public:
  void Add(std::optional<Seconds> time) {
    if (time) _times.push_back(*time);
  }

  double Percentile(std::size_t percent) {
    std::ranges::sort(_times);
    return _times.at(_times.size() * percent / 100).count();
  }

 private:
  std::vector<Milliseconds> _times;
};

// A line of /proc/self/status.
double Megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == field + ":" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("The system does not tell " + field);
}

// Calls `frame` until that many more hands are over.
template <class Frame>
void Play(Sitting& sitting, int hands, Frame frame) {
  const Duration limit = Clock::Now() + hands * 10min;
  for (const int last = sitting.handsPlayed() + hands; sitting.handsPlayed() < last;) {
    if (Clock::Now() > limit) throw std::runtime_error("The table stands still");
    sitting.AimAtNextMove();
    frame();
  }
}

// First, so that the peak is not that of another benchmark.
void Memory(benchmark::State& state) {
  constexpr int kHandsAtATable = 10;
  constexpr int kFirstHands = 50;
  constexpr int kAllHands = 500;
  // To draw every frame of some eight hours of play would take too long.
  constexpr Duration kLongestFrame = 500ms;
  constexpr int kFramesToAPicture = 500;

  for ([[maybe_unused]] auto iteration : state) {
    Sitting sitting;
    int frames = 0;
    const auto playUntil = [&](int hand, int framesToAPicture) {
      while (sitting.handsPlayed() < hand) {
        sitting.SitDown(kCashModes.at(sitting.handsPlayed() / kHandsAtATable % kCashModes.size()));
        Play(sitting, kHandsAtATable, [&] {
          sitting.Frame(++frames % framesToAPicture == 0 ? Output::Pixels : Output::Layout,
                        FrameLoop::NextFrameLength(kLongestFrame));
        });
        sitting.Leave();
      }
      return Megabytes("VmRSS");
    };
    const double early = playUntil(kFirstHands, kFramesToAPicture / 10);
    state.counters["client_growth_mb"] = playUntil(kAllHands, kFramesToAPicture) - early;
    state.counters["client_rss_mb"] = Megabytes("VmHWM");
  }
}
BENCHMARK(Memory)->Iterations(1);

void TableFrames(benchmark::State& state, const char* figure, Output output, int handsOfEachMode) {
  for ([[maybe_unused]] auto iteration : state) {
    Sitting sitting;
    Timings frames;
    for (const RuleMode mode : {RuleMode::TexasHoldEm, RuleMode::Omaha}) {
      sitting.SitDown(mode);
      Play(sitting, handsOfEachMode, [&] { frames.Add(sitting.Frame(output)); });
      sitting.Leave();
    }
    state.counters[figure] = frames.Percentile(99);
  }
}
BENCHMARK_CAPTURE(TableFrames, DrawList, "table_frame_p99_ms", Output::DrawList, 4)->Iterations(1);
BENCHMARK_CAPTURE(TableFrames, Pixels, "table_software_frame_p99_ms", Output::Pixels, 1)->Iterations(1);

void MenuFrames(benchmark::State& state, const char* figure, Output output, int spins) {
  constexpr int kFramesOfASwing = 30;
  constexpr float kUnitsAFrame = 12;

  for ([[maybe_unused]] auto iteration : state) {
    Sitting sitting;
    Testing::UiDriver& ui = sitting.ui();
    const auto tap = [&](UI::Element& button) {
      ui.ScrollIntoView(button);
      if (!sitting.AimAt(button)) throw std::runtime_error("Cannot tap " + button.name());
    };
    tap(ui.Get("OpenSlots"));
    sitting.Settle();
    const auto& slots = ui.root().Get<SlotMachine>();

    // The menu swings up and down by less than the reels' height, so that they stay in view.
    Timings frames;
    for (int spin = 0; spin < spins; ++spin) {
      tap(*slots.playbuttonLabel().parent());
      const UI::Vec2 middle = ui.panel().size() / 2;
      for (int frame = 0; frame == 0 || slots.isPlaying(); ++frame) {
        ui.panel().Wheel(middle, frame / kFramesOfASwing % 2 == 0 ? -kUnitsAFrame : kUnitsAFrame);
        frames.Add(sitting.Frame(output));
      }
      sitting.Settle();
    }
    state.counters[figure] = frames.Percentile(99);
  }
}
BENCHMARK_CAPTURE(MenuFrames, DrawList, "menu_frame_p99_ms", Output::DrawList, 3)->Iterations(1);
BENCHMARK_CAPTURE(MenuFrames, Pixels, "menu_software_frame_p99_ms", Output::Pixels, 1)->Iterations(1);

void StartToMenu(benchmark::State& state) {
  // The boot screen's delay and its least stay, and the pause between the sign-in and the fetch of the configuration.
  constexpr auto kPrescribedDelays = Client::kBootDelay + 100ms + 100ms;

  const Surroundings surroundings;
  Timings starts;
  for ([[maybe_unused]] auto iteration : state) {
    const auto start = std::chrono::steady_clock::now();
    Testing::ChildProcess game(Testing::ServicesProcess::Program().replace_filename("start_probe"),
                               surroundings.environment());
    if (!game.ReadLine()) throw std::runtime_error("The client did not reach the menu");
    starts.Add(std::chrono::steady_clock::now() - start - kPrescribedDelays);
    game.Wait();
  }
  state.counters["start_to_menu_ms"] = starts.Percentile(50);
}
BENCHMARK(StartToMenu)->Iterations(5);

}  // namespace
}  // namespace Poker::Bench
