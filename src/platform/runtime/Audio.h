// Sound clips and the sources that play them. The device supplies the output; without one all is silent.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Poker {

struct AudioClip {
  // Null when there is no such resource.
  static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);

  std::string resourcePath;
  std::filesystem::path file;
};

// Plays clips side by side. A voice's number is never used again, and one that has ended is ignored.
class AudioOutput {
 public:
  using Voice = int;

  static inline AudioOutput* current = nullptr;
  // Scales every source that does not ignore it.
  static inline float listenerVolume = 1.0F;

  virtual ~AudioOutput() = default;
  virtual Voice Play(const AudioClip& clip, float gain, bool loop) = 0;
  virtual void SetGain(Voice voice, float gain) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual void Stop(Voice voice) = 0;
  // True until it has ended or been stopped, also while it is paused.
  virtual bool IsActive(Voice voice) const = 0;
};

// Plays its own clip, and any number of one-shots over it, at one volume.
class AudioSource {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource() { Stop(); }

  // Goes on where `Pause` left the clip; otherwise plays it from the start.
  void Play();
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0F);
  void Pause();
  // Stops the clip and the one-shots.
  void Stop();
  bool isPlaying() const;

  float volume() const { return _volume; }
  void setVolume(float volume);

  // A muted source goes on playing, unheard.
  bool mute() const { return _mute; }
  void setMute(bool mute);

  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool ignoreListenerVolume = false;

 private:
  struct OneShot {
    AudioOutput::Voice voice;
    float volumeScale;
  };

  float Gain() const;
  void ApplyGain() const;

  std::optional<AudioOutput::Voice> _voice;
  std::shared_ptr<const AudioClip> _pausedClip;
  std::vector<OneShot> _oneShots;
  float _volume = 1.0F;
  bool _mute = false;
};

}  // namespace Poker
