/*
 * Drives the sound manager that the facade hands out and reads back what reached the fixture's
 * audio record: which clips played, whether they loop, and at what gain. The tests flip the music,
 * effect and voice switches, whose state is kept in PlayerPreference, and check it there too. The
 * timing test moves the fixture's clock by hand.
 */
#include "foundation/SoundManager.h"

#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "support/FoundationTest.h"

namespace Poker {
namespace {

class SoundManagerTest : public Testing::FoundationTest {
 protected:
  // The base fixture is constructed before this member, so the facade can already answer when the
  // reference is bound.
  SoundManager& sound = *Facade::soundManager();
};

TEST_F(SoundManagerTest, EveryEffectIsShipped) {
  for (const auto& [clip, name] : NamedValues(AudioClips{})) {
    SoundManager::Play(clip);
    // The expected path is built from the clip's name, as in FX/Fold, so a clip whose sound is
    // absent fails under its own name.
    EXPECT_EQ(audio.Count("FX/" + std::string(name)), 1) << name;
  }
}

TEST_F(SoundManagerTest, MutedMusicPlaysOnUnheard) {
  // The first frame is what starts the music. A switch that should hold it back has to be set
  // before this step.
  Step();
  ASSERT_EQ(audio.played.size(), 1U);
  EXPECT_TRUE(audio.played[0].loop);
  sound.ToggleMusic();
  EXPECT_EQ(audio.played[0].gain, 0);
  EXPECT_FALSE(PlayerPreference::isMusicEnabled());
  sound.ToggleMusic();
  // Still one play on record: switching back on raises the gain of the running loop and does not
  // start a second one.
  ASSERT_EQ(audio.played.size(), 1U);
  EXPECT_EQ(audio.played[0].gain, sound.musicVolume());
}

TEST_F(SoundManagerTest, MusicThatWasOffAtTheStartBeginsWhenSwitchedOn) {
  PlayerPreference::setIsMusicEnabled(false);
  Step();
  sound.ResumeBGMusic();
  EXPECT_TRUE(audio.played.empty());
  sound.ToggleMusic();
  EXPECT_EQ(audio.Count(Facade::assetCollection()->backgroundMusicClip), 1);
}

TEST_F(SoundManagerTest, SuspendingEffectsLeavesThePlayersSwitchAlone) {
  sound.PlayOneShot(AudioClips::GameWin);
  sound.SetEffectsSuspended(true);
  sound.PlayOneShot(AudioClips::Fold);
  // Still one play: the suspension silenced GameWin, which was already running, and kept Fold from
  // being played at all.
  ASSERT_EQ(audio.played.size(), 1U);
  EXPECT_EQ(audio.played[0].gain, 0);
  EXPECT_TRUE(PlayerPreference::isSfxEnabled());

  // The player switches effects off during the suspension, so lifting it must not bring them back.
  sound.ToggleFX();
  sound.SetEffectsSuspended(false);
  sound.PlayOneShot(AudioClips::Fold);
  EXPECT_EQ(audio.Count("FX/Fold"), 0);

  sound.ToggleFX();
  sound.PlayOneShot(AudioClips::Fold);
  EXPECT_EQ(audio.Count("FX/Fold"), 1);
  EXPECT_EQ(audio.played.back().gain, 1);
}

TEST_F(SoundManagerTest, EffectsAndVoiceShareOneToggleEvent) {
  std::string heard;
  // The events report true for off, written here in lower case. Voice off, voice on, effects off
  // and music off therefore read fFfm.
  const Subscription effects = SoundManager::onFXToggleEvent.Subscribe([&](bool off) { heard += off ? 'f' : 'F'; });
  const Subscription music = SoundManager::onMusicToggleEvent.Subscribe([&](bool off) { heard += off ? 'm' : 'M'; });
  sound.ToggleVoiceFX();
  sound.ToggleVoiceFX();
  sound.ToggleFX();
  sound.ToggleMusic();
  EXPECT_EQ(heard, "fFfm");
}

TEST_F(SoundManagerTest, TheVolumeOfPlaySoundStaysInForce) {
  sound.PlaySound(AudioClips::Fold, 0.5F);
  sound.PlayOneShot(AudioClips::AllIn, 0.5F);
  // The volume given to PlaySound remains and multiplies the next one: 0.5 times 0.5 is 0.25,
  // which a float holds exactly.
  EXPECT_EQ(audio.played.back().gain, 0.25F);
}

TEST_F(SoundManagerTest, RepeatsFollowGameTimeAndDelaysRealTime) {
  const Task repeating = sound.PlayOneShotRepeated(AudioClips::ChipSound, 3, 500ms);
  // The plays fall at 0, 500 and 1000 ms, so one millisecond short of the third there are two.
  Advance(999ms);
  EXPECT_EQ(audio.Count("FX/ChipSound"), 2);
  Advance(501ms);
  EXPECT_EQ(audio.Count("FX/ChipSound"), 3);
  EXPECT_TRUE(repeating.isDone());

  // Game time now stands still, yet both delayed plays arrive after a second and take the count
  // from 3 to 5.
  Clock::setTimeScale(0);
  sound.PlayDelayedOneShot(AudioClips::ChipSound, 1s);
  sound.PlayDelayedVoiceSFX(AudioClips::ChipSound, 1s);
  Advance(1s);
  EXPECT_EQ(audio.Count("FX/ChipSound"), 5);
}

TEST_F(SoundManagerTest, AMissingClipIsRememberedAndSilent) {
  EXPECT_EQ(sound.PlayVoiceSFX(AudioClips::Fold), nullptr);
  sound.PlayOneShot(AudioClips::Fold);
  EXPECT_TRUE(audio.played.empty());
}

}  // namespace
}  // namespace Poker
