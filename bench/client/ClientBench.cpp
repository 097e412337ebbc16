// The client's frames, in a test process, every frame of the run. docs/performance.md says what each figure measures;
// program.sh measures the game itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Sitting.h"
#include "minigames/slots/SlotMachine.h"

namespace Poker::Bench {
namespace {

using Output = Sitting::Output;
using Milliseconds = std::chrono::duration<double, std::milli>;

class Timings {
 public:
  void Add(Seconds time) { _times.push_back(time); }

  // Sorts the samples in place and picks one by index, without interpolation: of 200 frames,
  // percent 99 gives index 198, the second longest. `at` throws when no frame was timed, and for a
  // percent of 100.
  double Percentile(std::size_t percent) {
    std::ranges::sort(_times);
    return _times.at(_times.size() * percent / 100).count();
  }

 private:
  std::vector<Milliseconds> _times;
};

// Calls `frame` until that many more hands are over.
template <class Frame>
void Play(Sitting& sitting, int hands, Frame frame) {
  // Ten minutes a hand, so two hands get twenty. Without a limit, a table that stops dealing would
  // keep this loop running for ever.
  const Duration limit = Clock::Now() + hands * 10min;
  // The sitting's count runs on from mode to mode, so the goal is relative: with 2 hands over and
  // 2 more wanted, play stops at 4.
  for (const int last = sitting.handsPlayed() + hands; sitting.handsPlayed() < last;) {
    if (Clock::Now() > limit) throw std::runtime_error("The table stands still");
    sitting.AimAtNextMove();
    frame();
  }
}

void TableFrames(benchmark::State& state, const char* figure, Output output, int handsOfEachMode) {
  for ([[maybe_unused]] auto iteration : state) {
    Sitting sitting;
    Timings frames;
    // Both modes feed one set of timings, so the percentile covers them together. The frames that
    // `Leave` runs are not in it.
    for (const RuleMode mode : {RuleMode::TexasHoldEm, RuleMode::Omaha}) {
      sitting.SitDown(mode);
      Play(sitting, handsOfEachMode, [&] { frames.Add(sitting.Frame(output)); });
      sitting.Leave();
    }
    state.counters[figure] = frames.Percentile(99);
  }
}
BENCHMARK_CAPTURE(TableFrames, Pixels, "table_frame_p99_ms", Output::Pixels, 2)->Iterations(1);
BENCHMARK_CAPTURE(TableFrames, DrawList, "table_draw_list_p99_ms", Output::DrawList, 4)->Iterations(1);

void MenuFrames(benchmark::State& state, const char* figure, Output output, int spins) {
  constexpr int kFramesOfASwing = 30;
  constexpr float kUnitsAFrame = 12;

  for ([[maybe_unused]] auto iteration : state) {
    Sitting sitting;
    Testing::UiDriver& ui = sitting.ui();
    // Only aims: the tap lands in the next frame, be it one of `Settle` or a timed one.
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
      // The tap on the play button is still pending before the first frame, so `isPlaying` cannot
      // be relied on until that frame has run.
      for (int frame = 0; frame == 0 || slots.isPlaying(); ++frame) {
        // Frames 0 to 29 scroll one way and 30 to 59 back, 30 * 12 = 360 units each.
        ui.panel().Wheel(middle, frame / kFramesOfASwing % 2 == 0 ? -kUnitsAFrame : kUnitsAFrame);
        frames.Add(sitting.Frame(output));
      }
      sitting.Settle();
    }
    state.counters[figure] = frames.Percentile(99);
  }
}
BENCHMARK_CAPTURE(MenuFrames, Pixels, "menu_frame_p99_ms", Output::Pixels, 3)->Iterations(1);
BENCHMARK_CAPTURE(MenuFrames, DrawList, "menu_draw_list_p99_ms", Output::DrawList, 3)->Iterations(1);

}  // namespace
}  // namespace Poker::Bench
