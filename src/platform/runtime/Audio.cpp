/*
 * Finds clips by resource path and plays them as voices on the current output. A source remembers
 * the voice of its clip and those of its one-shots, so that pausing, stopping and changes of
 * volume or mute can reach them later. The listener's volume is read only when a gain is worked
 * out, at the start of a sound or when volume or mute is set.
 */
#include "platform/runtime/Audio.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/Assets.h"

namespace Poker {

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
  const auto file = Assets::Find(resourcePath, {".wav", ".ogg"});
  if (!file) return nullptr;
  return std::make_shared<const AudioClip>(AudioClip{std::string(resourcePath), *file});
}

void AudioSource::Play() {
  AudioOutput* const output = AudioOutput::current;
  if (output == nullptr || !clip) return;
  // The pause mark is cleared whatever comes of the comparison. Only the same clip resumes; after
  // a change of clip the old voice is stopped and the new clip starts afresh.
  if (std::exchange(_pausedClip, nullptr) == clip && _voice) {
    output->SetPaused(*_voice, false);
    return;
  }
  if (_voice) output->Stop(*_voice);
  _voice = output->Play(*clip, Gain(), loop);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  AudioOutput* const output = AudioOutput::current;
  if (output == nullptr) return;
  // Drops the one-shots that have ended, as nothing else trims the list short of Stop.
  std::erase_if(_oneShots, [output](const OneShot& shot) { return !output->IsActive(shot.voice); });
  _oneShots.push_back({output->Play(oneShot, Gain() * volumeScale, false), volumeScale});
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  AudioOutput::current->SetPaused(*_voice, true);
  _pausedClip = clip;
}

void AudioSource::Stop() {
  if (AudioOutput* const output = AudioOutput::current) {
    if (_voice) output->Stop(*_voice);
    for (const OneShot& shot : _oneShots) output->Stop(shot.voice);
  }
  _voice.reset();
  _pausedClip.reset();
  _oneShots.clear();
}

bool AudioSource::isPlaying() const {
  // A paused voice still counts as active, so the pause mark has to rule it out.
  return AudioOutput::current != nullptr && _voice && !_pausedClip && AudioOutput::current->IsActive(*_voice);
}

void AudioSource::setVolume(float volume) {
  _volume = std::clamp(volume, 0.0F, 1.0F);
  ApplyGain();
}

void AudioSource::setMute(bool mute) {
  _mute = mute;
  ApplyGain();
}

float AudioSource::Gain() const {
  if (_mute) return 0;
  return ignoreListenerVolume ? _volume : _volume * AudioOutput::listenerVolume;
}

void AudioSource::ApplyGain() const {
  AudioOutput* const output = AudioOutput::current;
  if (output == nullptr) return;
  if (_voice) output->SetGain(*_voice, Gain());
  // Each one-shot keeps its own scale: at volume 0.5, one started with 0.5 gets a gain of 0.25.
  for (const OneShot& shot : _oneShots) output->SetGain(shot.voice, Gain() * shot.volumeScale);
}

}  // namespace Poker
