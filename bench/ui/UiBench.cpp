// What one frame costs the UI layer (logic, style, layout and the draw list) on a screen of 600 elements, with the real
// fonts. Figures are milliseconds of processor time.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/device/AssetResources.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Panel.h"

namespace Poker::UI {
namespace {

constexpr int kTiles = 100;

constexpr std::string_view kTile = R"(<Layout>
  <Element class="tile">
    <Element class="picture"/>
    <Element class="caption"><Label class="title" text="Player"/><Label name="amount" text="1000"/></Element>
    <Button text="Play"/>
  </Element>
</Layout>)";

constexpr std::string_view kSheet = R"(
  .screen { flex-direction: row; flex-wrap: wrap; gap: 4px; font-size: 14px; }
  .screen--large { font-size: 15px; }
  .tile { width: 19%; flex-direction: row; align-items: center; padding: 4px; border-radius: 12px;
          background: linear-gradient(#253050, #182036); box-shadow: 0 2px 6px #0008; transition: opacity 0.3s; }
  .tile--dimmed { opacity: 0.5; }
  .picture { width: 32px; height: 32px; background-image: url("Images/logo"); }
  .caption { flex-grow: 1; }
  .tile .title { font-weight: bold; }
  .tile Button { padding: 4px; border-radius: 8px; background-color: #2f9e63; })";

/// Runs `change(screen, frameNumber)` and then the rest of a frame, over and over.
template <class Change>
void MeasureFrames(benchmark::State& state, const char* figure, Change change) {
  Device::AssetResources resources;
  Panel panel(resources);
  Element& screen = panel.root().Emplace("", "screen");
  screen.AddStyleSheetText(kSheet);
  for (int i = 0; i < kTiles; ++i) screen.Add(InstantiateText(kTile));

  DrawList list;
  std::size_t frame = 0;
  for ([[maybe_unused]] auto iteration : state) {
    change(screen, frame++);
    FrameLoop::Step(16ms);
    panel.Update();
    if (panel.needsRedraw()) panel.Paint(list);
  }
  state.counters[figure] = {1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

void IdleFrame(benchmark::State& state) {
  MeasureFrames(state, "ui_idle_frame_ms", [](Element&, std::size_t) {});
}
BENCHMARK(IdleFrame);

// More than a table ever does at once: thirty things fly, six amounts count up, and transitions keep starting.
void BusyFrame(benchmark::State& state) {
  MeasureFrames(state, "ui_busy_frame_ms", [](Element& screen, std::size_t frame) {
    for (std::size_t i = 0; i < 30; ++i) screen.child(i).setTranslation({static_cast<float>(frame % 20), 0});
    for (std::size_t i = 0; i < 6; ++i) screen.child(i * 10).Get<Label>("amount").setText(std::to_string(frame % 9999));
    screen.child(frame % kTiles).EnableClass("tile--dimmed", frame / kTiles % 2 == 0);
  });
}
BENCHMARK(BusyFrame);

// The worst case, as when a screen first appears: every element is matched, styled, measured and placed again.
void RestyledFrame(benchmark::State& state) {
  MeasureFrames(state, "ui_restyled_frame_ms",
                [](Element& screen, std::size_t frame) { screen.EnableClass("screen--large", frame % 2 == 0); });
}
BENCHMARK(RestyledFrame);

}  // namespace
}  // namespace Poker::UI
