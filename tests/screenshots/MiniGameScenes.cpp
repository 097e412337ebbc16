/*
 * Plays the slot machine and the wheel from the menu and saves pictures along the way. The suite
 * is parameterised by window size: Open applies the size, launches and taps the tile, and Save
 * passes the same size to the picture.
 */
#include "minigames/slots/SlotMachine.h"
#include "support/AppTest.h"
#include "support/Screenshot.h"

namespace Poker::Testing {
namespace {

// A change of size closes the menu's panels, so each size is a run of its own.
class MiniGameScenes : public AppTest, public ::testing::WithParamInterface<Device::PixelSize> {
 public:
  void Open(std::string_view tile) {
    ui.panel().setSize(Device::Viewport(GetParam()).canvasSize());
    Launch();
    ui.Tap(tile);
    Advance(1500ms);
  }

  void Save(const std::string& name) { SaveScreenshot(ui.panel(), name, GetParam()); }

  void SpinSlots() {
    ui.Tap("sm_button");
    // A failed ASSERT leaves only this helper; the test that called it goes on with its next line.
    ASSERT_TRUE(AdvanceUntil([this] { return !ui.root().Get<SlotMachine>().isPlaying(); }));
    Advance(500ms);
  }
};

TEST_P(MiniGameScenes, Slots) {
  Open("OpenSlots");
  Save("slots");
  SpinSlots();
  Save("slots-win");
  // With the spin above, these four make five, after which the locked machine is pictured.
  for (int spin = 1; spin < 5; ++spin) SpinSlots();
  Save("slots-locked");
}

TEST_P(MiniGameScenes, Wheel) {
  Open("SpinAndWinButton");
  Save("wheel");
  ui.Tap("fw_machine_play_button");
  Advance(2s);
  Save("wheel-turning");
  // Together with the two seconds above, the win is pictured 5.45 s after the tap.
  Advance(3450ms);
  Save("wheel-win");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MiniGameScenes, ::testing::Values(kDesktopWindow, kTallPhone));

}  // namespace
}  // namespace Poker::Testing
