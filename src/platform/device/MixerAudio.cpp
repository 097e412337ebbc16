#include "platform/device/MixerAudio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "platform/device/Sdl.h"
#include "platform/runtime/Log.h"

namespace Poker::Device {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSamplesPerBuffer = 1024;
constexpr int kChannelCount = 24;

int ToVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0F, 1.0F) * MIX_MAX_VOLUME)); }

class MixerAudio final : public AudioOutput {
 public:
  // Every clip is mono, and a mono mix halves the memory that they take once decoded.
  MixerAudio()
      : _isOpen(_audio.running() &&
                Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kSamplesPerBuffer, nullptr, 0) == 0) {
    if (!_isOpen) return;
    Mix_AllocateChannels(kChannelCount);
    current = this;
  }

  ~MixerAudio() override {
    if (!_isOpen) return;
    current = nullptr;
    _chunks.clear();
    _stream.reset();
    Mix_CloseAudio();
  }

  bool isOpen() const { return _isOpen; }

  // A clip that cannot be read, or for which no channel is free, gives a voice that has already ended.
  Voice Play(const AudioClip& clip, float gain, bool loop) override {
    const Voice voice = ++_lastVoice;
    if (loop && !_stream && Stream(clip, gain)) return _streamedVoice = voice;
    Mix_Chunk* chunk = Load(clip);
    const int channel = Mix_GroupAvailable(-1);
    if (chunk == nullptr || channel < 0) return voice;
    Mix_Volume(channel, ToVolume(gain));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    _voiceOnChannel.at(channel) = voice;
    return voice;
  }

  void SetGain(Voice voice, float gain) override {
    if (IsStreamed(voice)) Mix_VolumeMusic(ToVolume(gain));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, ToVolume(gain));
  }

  void SetPaused(Voice voice, bool paused) override {
    if (IsStreamed(voice)) (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    if (const auto channel = ChannelOf(voice)) (paused ? Mix_Pause : Mix_Resume)(*channel);
  }

  void Stop(Voice voice) override {
    if (IsStreamed(voice)) _stream.reset();
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

  bool IsActive(Voice voice) const override { return IsStreamed(voice) || ChannelOf(voice).has_value(); }

 private:
  // What loops is music, which takes long to decode and megabytes to keep. The mixer can play one clip from its file.
  bool Stream(const AudioClip& clip, float gain) {
    _stream.reset(Mix_LoadMUS(clip.file.c_str()));
    Mix_VolumeMusic(ToVolume(gain));
    if (_stream && Mix_PlayMusic(_stream.get(), -1) != 0) _stream.reset();
    Mix_ResumeMusic();
    return _stream != nullptr;
  }

  bool IsStreamed(Voice voice) const { return _stream && voice == _streamedVoice; }

  Mix_Chunk* Load(const AudioClip& clip) {
    const auto [entry, isNew] = _chunks.try_emplace(clip.file);
    if (isNew) {
      entry->second.reset(Mix_LoadWAV(clip.file.c_str()));
      if (!entry->second) Log::Error("Cannot read the sound {}: {}", clip.resourcePath, SDL_GetError());
    }
    return entry->second.get();
  }

  std::optional<int> ChannelOf(Voice voice) const {
    const auto channel = static_cast<int>(std::ranges::find(_voiceOnChannel, voice) - _voiceOnChannel.begin());
    return channel < kChannelCount && Mix_Playing(channel) != 0 ? std::optional(channel) : std::nullopt;
  }

  Subsystem _audio{SDL_INIT_AUDIO};
  bool _isOpen;
  std::map<std::filesystem::path, Owned<Mix_Chunk, Mix_FreeChunk>> _chunks;
  std::array<Voice, kChannelCount> _voiceOnChannel{};
  Owned<Mix_Music, Mix_FreeMusic> _stream;
  Voice _streamedVoice = 0;
  Voice _lastVoice = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenMixerAudio() {
  auto audio = std::make_unique<MixerAudio>();
  if (audio->isOpen()) return audio;
  Log::Warning("Playing without sound: {}", SDL_GetError());
  return nullptr;
}

}  // namespace Poker::Device
