// The base of the machines' tests: a panel, a backend that answers the connection check, and recorded errors.
#pragma once

#include <gmock/gmock.h>

#include "minigames/MiniGames.h"
#include "platform/net/Dns.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Layout.h"
#include "support/FoundationTest.h"
#include "support/MachineReadings.h"
#include "support/RecordingDialogHost.h"
#include "support/ServicesProcess.h"
#include "support/UiDriver.h"

namespace Poker::Testing {

class MiniGameTest : public FoundationTest {
 protected:
  // 240 and 10 frames a second, and a stall longer than any spin.
  static constexpr std::array<Duration, 3> kFrameLengths{4167us, 100ms, 60s};

  explicit MiniGameTest(std::string_view layout) {
    RegisterMiniGameElements();
    page.Add(UI::Instantiate(layout));
  }
  ~MiniGameTest() override { Net::reachabilityOverride.reset(); }

  // Lets a spin run out in frames of that length and a minute follow, with the page closed meanwhile if asked.
  void RunOut(Duration frame, bool closed) {
    page.setDisplayed(!closed);
    for (Duration passed{}; passed < 8s || passed < 4 * frame; passed += frame) Step(frame);
    Step(1min);
    page.setDisplayed(true);
    Step();
  }

  ServicesProcess services;
  RecordingDialogHost dialogs;
  UiDriver ui;
  UI::Element& page = ui.root().Emplace();
  std::vector<std::string> errors;

 private:
  Subscription _logging = Log::onMessage.Subscribe([this](Log::Level level, const std::string& line) {
    if (level == Log::Level::Error) errors.push_back(line);
  });
};

}  // namespace Poker::Testing
