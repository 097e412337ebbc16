// The base of every test that needs the runtime: a stepped clock, repeatable random numbers, an empty scene and a
// data folder of its own. A failure that the frame loop swallows fails the test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Settings.h"
#include "support/TempFolder.h"

namespace Poker::Testing {

// Remembers what the application asked of the device.
struct RecordedSystem final : SystemServices {
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  std::string ClipboardText() override { return clipboard; }
  void KeepScreenAwake(bool awake) override { screenKeptAwake = awake; }
  void Vibrate(float strength, Seconds) override { vibrations.push_back(strength); }

  std::vector<std::string> openedUrls;
  std::vector<float> vibrations;
  std::string clipboard;
  bool screenKeptAwake = false;
};

class RuntimeTest : public ::testing::Test {
 public:
  RuntimeTest();
  ~RuntimeTest() override;

  // Quits the application while the members of derived fixtures, which its components may use, are still there.
  void TearDown() override;

  // One frame. HTTP requests are answered before it returns, so they take no stepped time.
  static void Step(Duration elapsed = 10ms);

  // Lets that much time pass, in frames that end where timers are due and last `longestFrame` at most.
  void Advance(Seconds span) const;

  // The same, until `done` holds. False when it still does not after `limit`.
  [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& done, Seconds limit = 60s) const;

  static Scene& scene() { return Scene::Current(); }

  // The failures reported so far; taking them keeps them from failing the test.
  std::vector<std::string> TakeFailures() { return std::exchange(_failures, {}); }

  Duration longestFrame = 50ms;
  TempFolder dataFolder;
  RecordedSystem system;

 private:
  Settings _settingsBefore = Settings::Get();
  std::vector<std::string> _failures;
  Subscription _onFailure;
};

}  // namespace Poker::Testing
