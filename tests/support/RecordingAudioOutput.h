// An audio output with no speaker: while it lives it records what is played. A voice lasts until it is stopped.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Audio.h"

namespace Poker::Testing {

class RecordingAudioOutput final : public AudioOutput {
 public:
  struct Played {
    std::string resourcePath;
    float gain = 1;
    bool loop = false;
    bool paused = false;
    bool stopped = false;
  };

  RecordingAudioOutput() { current = this; }
  ~RecordingAudioOutput() override { current = nullptr; }

  // How often a clip such as "FX/Fold" was started.
  int Count(std::string_view resourcePath) const {
    return static_cast<int>(std::ranges::count(played, resourcePath, &Played::resourcePath));
  }

  Voice Play(const AudioClip& clip, float gain, bool loop) override {
    played.push_back({clip.resourcePath, gain, loop});
    return static_cast<Voice>(played.size()) - 1;
  }
  void SetGain(Voice voice, float gain) override { played.at(voice).gain = gain; }
  void SetPaused(Voice voice, bool paused) override { played.at(voice).paused = paused; }
  void Stop(Voice voice) override { played.at(voice).stopped = true; }
  bool IsActive(Voice voice) const override { return !played.at(voice).stopped; }

  std::vector<Played> played;
};

}  // namespace Poker::Testing
