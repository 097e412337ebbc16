/*
 * Prepares the global runtime state for one test, puts it back afterwards and drives the frame
 * loop by hand. `Advance` and `AdvanceUntil` cut a span into frames for `Step`. Reported failures
 * gather in a list, and the destructor turns those not taken into test failures.
 */
#include "support/RuntimeTest.h"

#include <algorithm>

#include "platform/net/Dns.h"
#include "platform/net/Http.h"
#include "platform/runtime/Failure.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PreferenceStore.h"
#include "platform/runtime/Random.h"

namespace Poker::Testing {
namespace {

constexpr auto kHttpPatience = 20s;

}  // namespace

RuntimeTest::RuntimeTest()
    : _onFailure(Failure::onReported.Subscribe([this](const std::string& text) { _failures.push_back(text); })) {
  Log::SetEnabled(Settings::Get().log);
  Settings::Get().dataDir = dataFolder.path();
  Application::systemServices = &system;
  Random::SeedAll(1);
}

RuntimeTest::~RuntimeTest() {
  // Shutting down comes before the list is read, so failures reported on the way out count too.
  Application::Shutdown();
  for (const std::string& failure : _failures) ADD_FAILURE() << "Uncaught failure: " << failure;
  Application::systemServices = nullptr;
  Net::reachabilityOverride.reset();
  Clock::setTimeScale(1);
  PreferenceStore::UnloadShared();
  Settings::Get() = _settingsBefore;
}

void RuntimeTest::TearDown() {
  Application::Shutdown();
  Net::Http::Finish(kHttpPatience);
}

void RuntimeTest::Step(Duration elapsed) {
  FrameLoop::Step(elapsed);
  Net::Http::Finish(kHttpPatience);
}

void RuntimeTest::Advance(Seconds span) const {
  static_cast<void>(AdvanceUntil([] { return false; }, span));
}

bool RuntimeTest::AdvanceUntil(const std::function<bool()>& done, Seconds limit) const {
  Net::Http::Finish(kHttpPatience);
  for (Duration left = ToDuration(limit); !done();) {
    // `done` is asked before the time is checked, so it gets a last look after the final frame.
    // With 120ms left, frames of 50ms at most and no timers due, the steps are 50, 50 and 20.
    if (left <= Duration::zero()) return false;
    const Duration frame = FrameLoop::NextFrameLength(std::min(left, longestFrame));
    Step(frame);
    left -= frame;
  }
  return true;
}

}  // namespace Poker::Testing
