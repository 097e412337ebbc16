/*
 * Plays sound through three sources, one each for music, effects and voice lines, so that each can
 * be muted alone. An effect or voice line is first looked up in the clip cache, then checked
 * against its switch, then played. The switches live in PlayerPreference. Flipping one stores it,
 * then changes the mute of its source, then raises the event, so listeners find the new state in
 * place.
 */
#include "foundation/SoundManager.h"

#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"

namespace Poker {
namespace {

constexpr float kMusicVolume = 0.4F;
constexpr float kSfxVolume = 1.0F;

void PlayInstead(AudioSource& source, const SoundManager::Clip& clip, float volume) {
  source.setVolume(volume);
  source.clip = clip;
  source.Play();
}

}  // namespace

void SoundManager::OnCreate() {
  for (AudioSource* source : {&_musicSource, &_sfxSource, &_sfxVoiceSource}) source->ignoreListenerVolume = true;
  _musicSource.loop = true;
  _musicSource.setVolume(kMusicVolume);
  _sfxSource.setVolume(kSfxVolume);
}

void SoundManager::Start() {
  // With the music off, no clip is loaded here; UnMuteMusic makes up for that later.
  if (PlayerPreference::isMusicEnabled()) PlayBGMusic();
}

void SoundManager::Play(AudioClips clipName, float volume) {
  if (instance != nullptr) instance->PlayOneShot(clipName, volume);
}

SoundManager::Clip SoundManager::LoadAudioClipWithName(AudioClips clipName) { return LoadCached("FX/", clipName); }

SoundManager::Clip SoundManager::LoadTutorialAudioClipWithName(AudioClips clipName) {
  return LoadCached("FX/Tutorial/", clipName);
}

SoundManager::Clip SoundManager::LoadCached(std::string_view folder, AudioClips clipName) {
  // The key is the name without its folder. A failed load leaves a null entry, so a missing
  // resource is not looked for again.
  const auto [entry, isNew] = _audioClipsMap.try_emplace(clipName);
  if (isNew) entry->second = AudioClip::Load(std::string(folder) + EnumName(clipName));
  return entry->second;
}

bool SoundManager::AreEffectsOn() const { return PlayerPreference::isSfxEnabled() && !_effectsSuspended; }

void SoundManager::PlayOneShot(AudioClips clipName, float volume) {
  PlayOneShot(LoadAudioClipWithName(clipName), volume);
}

void SoundManager::PlayOneShot(const Clip& clip, float volume) {
  if (clip && AreEffectsOn()) _sfxSource.PlayOneShot(*clip, volume);
}

void SoundManager::PlaySound(AudioClips clipName, float volume) { PlaySound(LoadAudioClipWithName(clipName), volume); }

void SoundManager::PlaySound(const Clip& clip, float volume) {
  if (clip && AreEffectsOn()) PlayInstead(_sfxSource, clip, volume);
}

Task SoundManager::PlayDelayedOneShot(AudioClips clipName, Seconds delay, float volume) {
  // The clip is loaded and the switch checked only after the wait, so effects turned off meanwhile
  // stay silent.
  co_await RealDelay(delay);
  PlayOneShot(LoadTutorialAudioClipWithName(clipName), volume);
}

Task SoundManager::IEnIteratePlayOneShot(AudioClips clipName, int repeatCount, Seconds delayBetweenLoop, float volume) {
  // A count of zero or less plays nothing. The pause also follows the last sound: three rounds
  // with a delay of 0.5 seconds end after 1.5.
  for (int played = 0; played < repeatCount; ++played) {
    PlayOneShot(clipName, volume);
    co_await Delay(delayBetweenLoop);
  }
}

void SoundManager::SetEffectsSuspended(bool suspended) {
  // Must come before the mute, since AreEffectsOn reads the flag.
  _effectsSuspended = suspended;
  _sfxSource.setMute(!AreEffectsOn());
}

SoundManager::Clip SoundManager::PlayVoiceSFX(AudioClips clipName, float volume) {
  return PlayVoiceSFX(LoadTutorialAudioClipWithName(clipName), volume);
}

SoundManager::Clip SoundManager::PlayVoiceSFX(const Clip& clip, float volume) {
  // Null tells the caller that nothing was played.
  if (!clip || !PlayerPreference::isVoiceSfxEnabled()) return nullptr;
  PlayInstead(_sfxVoiceSource, clip, volume);
  return clip;
}

Task SoundManager::PlayDelayedVoiceSFX(AudioClips clipName, Seconds delay, float volume) {
  co_await RealDelay(delay);
  PlayVoiceSFX(clipName, volume);
}

void SoundManager::PlayBGMusic() {
  const AssetsCollection* assets = Facade::assetCollection();
  _musicSource.clip = assets != nullptr ? AudioClip::Load(assets->backgroundMusicClip) : nullptr;
  ResumeBGMusic();
}

void SoundManager::ResumeBGMusic() {
  // Pausing and resuming while the music is switched off therefore starts nothing.
  if (PlayerPreference::isMusicEnabled()) _musicSource.Play();
}

void SoundManager::ToggleMusic() { PlayerPreference::isMusicEnabled() ? MuteMusic() : UnMuteMusic(); }

void SoundManager::MuteMusic() {
  PlayerPreference::setIsMusicEnabled(false);
  _musicSource.setMute(true);
  onMusicToggleEvent.Raise(true);
}

void SoundManager::UnMuteMusic() {
  // Must be stored before PlayBGMusic, which ends in ResumeBGMusic and plays only if the switch is
  // on.
  PlayerPreference::setIsMusicEnabled(true);
  _musicSource.setMute(false);
  // The source is idle if the music was off at the start or has been paused. Otherwise lifting the
  // mute is enough.
  if (!_musicSource.isPlaying()) PlayBGMusic();
  onMusicToggleEvent.Raise(false);
}

void SoundManager::ToggleFX() { SwitchEffects(!PlayerPreference::isSfxEnabled()); }

void SoundManager::SwitchEffects(bool on) {
  PlayerPreference::setIsSfxEnabled(on);
  // While the effects are suspended, the source stays muted even when the player switches them on;
  // the event still reports the switch.
  _sfxSource.setMute(!AreEffectsOn());
  onFXToggleEvent.Raise(!on);
}

void SoundManager::ToggleVoiceFX() { SwitchVoice(!PlayerPreference::isVoiceSfxEnabled()); }

void SoundManager::SwitchVoice(bool on) {
  PlayerPreference::setIsVoiceSfxEnabled(on);
  _sfxVoiceSource.setMute(!on);
  onFXToggleEvent.Raise(!on);
}

}  // namespace Poker
