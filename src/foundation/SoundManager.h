// Plays the background music, the effects and the voice lines, as far as the player's three sound switches allow, and
// flips those switches. A clip that is missing plays nothing.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "foundation/AudioClips.h"
#include "platform/runtime/Audio.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"

namespace Poker {

class SoundManager final : public Singleton<SoundManager> {
 public:
  using Clip = std::shared_ptr<const AudioClip>;
  // The argument is true when the sound was just switched off.
  using OnToggle = Event<bool>;
  enum class SFXType { SFX = 0, VOICE = 1 };

  static inline OnToggle onMusicToggleEvent;
  static inline OnToggle onFXToggleEvent;  // For the effects and the voice lines alike.

  // PlayOneShot on the manager, if there is one.
  static void Play(AudioClips clipName, float volume = 1);

  // From FX/ and FX/Tutorial/. The two share one cache, so the first to ask for a name fixes its clip.
  Clip LoadAudioClipWithName(AudioClips clipName);
  Clip LoadTutorialAudioClipWithName(AudioClips clipName);

  // ---- Effects

  // Over whatever else is playing.
  void PlayOneShot(AudioClips clipName, float volume = 1);
  void PlayOneShot(const Clip& clip, float volume = 1);
  // In place of the last such sound. The volume stays in force for later effects.
  void PlaySound(AudioClips clipName, float volume = 1);
  void PlaySound(const Clip& clip, float volume = 1);
  // A tutorial clip, after `delay` of real time.
  Task PlayDelayedOneShot(AudioClips clipName, Seconds delay, float volume = 1);
  Task PlayOneShotRepeated(AudioClips clipName, int count, Seconds delayBetweenLoop, float volume = 1) {
    return IEnIteratePlayOneShot(clipName, count, delayBetweenLoop, volume);
  }
  // Despite its name, it stops the effects.
  void StopVoiceSFX() { _sfxSource.Stop(); }

  // Silences the effects for a while, such as while the app is in the background, without touching the player's switch.
  void SetEffectsSuspended(bool suspended);

  // ---- Voice lines

  // The clip, if it plays.
  Clip PlayVoiceSFX(AudioClips clipName, float volume = 1);
  Clip PlayVoiceSFX(const Clip& clip, float volume = 1);
  Task PlayDelayedVoiceSFX(AudioClips clipName, Seconds delay, float volume = 1);
  void StopAllVoiceSFX() { _sfxVoiceSource.Stop(); }

  // ---- Music

  void PlayBGMusic();
  void PauseBGMusic() { _musicSource.Pause(); }
  void ResumeBGMusic();
  void SetMusicVolume(float val) { _musicSource.setVolume(val); }
  float musicVolume() const { return _musicSource.volume(); }

  // ---- The player's switches

  void ToggleMusic();
  // The music plays on unheard, so that it comes back where it would have been.
  void MuteMusic();
  void UnMuteMusic();
  void ToggleFX();
  void MuteSFX() { SwitchEffects(false); }
  void UnMuteSFX() { SwitchEffects(true); }
  void ToggleVoiceFX();
  void MuteVoiceSFX() { SwitchVoice(false); }
  void UnMuteVoiceSFX() { SwitchVoice(true); }

 private:
  void OnCreate() override;
  void Start() override;

  Clip LoadCached(std::string_view folder, AudioClips clipName);
  Task IEnIteratePlayOneShot(AudioClips clipName, int repeatCount, Seconds delayBetweenLoop, float volume);
  bool AreEffectsOn() const;
  void SwitchEffects(bool on);
  void SwitchVoice(bool on);

  AudioSource _musicSource;
  AudioSource _sfxSource;
  AudioSource _sfxVoiceSource;
  std::map<AudioClips, Clip> _audioClipsMap;  // Null where the resource is missing.
  bool _effectsSuspended = false;
};

}  // namespace Poker
