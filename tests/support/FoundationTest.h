// The base of tests that stand on the foundation: the shipped theme, a first launch's preferences (5000 coins) in a
// data folder of their own, a sound manager whose output is recorded, and GameUtils as at process start.
#pragma once

#include "support/RecordingAudioOutput.h"
#include "support/RuntimeTest.h"

namespace Poker::Testing {

class FoundationTest : public RuntimeTest {
 public:
  FoundationTest();
  ~FoundationTest() override;

  RecordingAudioOutput audio;
};

}  // namespace Poker::Testing
