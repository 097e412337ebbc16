// The base of the tests that tap through the real menu.
#pragma once

#include <string_view>

#include "support/AppTest.h"

namespace Poker::Testing {

class MenuTest : public AppTest {
 public:
  // Long enough for a panel to unfold and scroll into view, a dialog to open or close, and the coins to count.
  static constexpr auto kSettleTime = 1500ms;

  void TapAndWait(std::string_view path) {
    ui.Tap(path);
    Advance(kSettleTime);
  }

  // Taps the button of a dialog, an advert or a sheet.
  void Answer(std::string_view caption) {
    app.TapButton(caption);
    Advance(kSettleTime);
  }
};

}  // namespace Poker::Testing
