/*
 * Tests the headless and the SDL audio device through the same calls: LoadClip gives an id and a
 * length, Play turns the id into a voice, and later calls use that voice. The clips are silent WAV
 * files written into the test's data folder. RunFor moves time on, so a voice's state can be
 * worked out from clip length, speed and time spent paused.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioFileInfo.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "render/AudioFixtures.h"
#include "support/EngineTest.h"

namespace {

using Engine::HeadlessAudioDevice;
using Engine::LogType;
using Engine::PlayOptions;
using Engine::VoiceState;

class AudioTest : public Testing::EngineTest {
 protected:
  // Calls that keep the default name write to the same path, so a second clip in one test replaces
  // the first file.
  std::string Wav(double seconds, const char* name = "clip.wav") {
    const std::string path = (dataDir->path() / name).string();
    Testing::WriteWav(path, seconds);
    return path;
  }
};

TEST_F(AudioTest, ClipLengthsComeFromTheFileHeaders) {
  EXPECT_NEAR(*Engine::ReadAudioLength(Wav(1.5)), 1.5, 1e-3);
  const std::string ogg = (dataDir->path() / "clip.ogg").string();
  // The pages written carry sample positions 0, 66150 and 132300. Only the last gives 132300 /
  // 44100 = 3 s; the middle one would give 1.5 s.
  Testing::WriteOggVorbisHeaders(ogg, 44100, 44100 * 3);
  EXPECT_NEAR(*Engine::ReadAudioLength(ogg), 3.0, 1e-6);
  EXPECT_FALSE(Engine::ReadAudioLength((dataDir->path() / "missing.wav").string()));

  HeadlessAudioDevice audio;
  EXPECT_FALSE(audio.LoadClip((dataDir->path() / "missing.wav").string()));
  EXPECT_EQ(logs->Count(LogType::Error, "missing.wav"), 1);
}

TEST_F(AudioTest, HeadlessVoicesFollowTheClock) {
  HeadlessAudioDevice audio;
  const auto clip = audio.LoadClip(Wav(1.0));
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip.length, 1.0f, 1e-3f);

  const auto once = audio.Play(clip.id);
  // The second option makes the voice loop and the third is its speed.
  const auto looped = audio.Play(clip.id, PlayOptions{0.5f, true, 1.0f});
  const auto fast = audio.Play(clip.id, PlayOptions{1.0f, false, 2.0f});
  RunFor(0.6);
  EXPECT_TRUE(audio.IsPlaying(once));
  EXPECT_EQ(audio.State(fast), VoiceState::Stopped);  // twice as fast: done after 0.5 s

  audio.Pause(once);
  RunFor(1.0);
  EXPECT_EQ(audio.State(once), VoiceState::Paused);
  // The second that passed while paused must not count. Resumed at 0.6 s, the voice gets 0.5 s
  // more and so passes the end of its 1 s clip.
  EXPECT_NEAR(audio.PlayedSeconds(once), 0.6, 0.02);
  audio.Resume(once);
  RunFor(0.5);
  EXPECT_EQ(audio.State(once), VoiceState::Stopped);
  EXPECT_TRUE(audio.IsPlaying(looped));
  EXPECT_TRUE(audio.IsLooping(looped));

  audio.SetVolume(looped, 3.0f);
  // A volume above the range is cut to 1, not refused.
  EXPECT_FLOAT_EQ(audio.Volume(looped), 1.0f);
  audio.Stop(looped);
  EXPECT_EQ(audio.State(looped), VoiceState::Stopped);
}

TEST_F(AudioTest, MasterPauseHoldsEveryVoiceIncludingNewOnes) {
  HeadlessAudioDevice audio;
  const auto clip = audio.LoadClip(Wav(1.0));
  const auto before = audio.Play(clip.id);
  RunFor(0.5);
  // The master pause freezes positions but leaves each voice's own state alone. The first voice
  // holds at 0.5 s and the new one at 0; 0.6 s after ResumeAll the first is past its end and the
  // second is still playing.
  audio.PauseAll();
  const auto during = audio.Play(clip.id);
  RunFor(2.0);
  EXPECT_TRUE(audio.isPaused());
  EXPECT_TRUE(audio.IsPlaying(before));  // its own state is unchanged
  EXPECT_NEAR(audio.PlayedSeconds(before), 0.5, 0.02);
  EXPECT_NEAR(audio.PlayedSeconds(during), 0.0, 1e-9);
  audio.ResumeAll();
  RunFor(0.6);
  EXPECT_EQ(audio.State(before), VoiceState::Stopped);
  EXPECT_TRUE(audio.IsPlaying(during));
}

TEST_F(AudioTest, UnopenableSoundDeviceGoesSilentWithOneWarning) {
  Engine::SdlAudioDevice audio("no-such-driver");
  EXPECT_FALSE(audio.isAudible());
  EXPECT_EQ(logs->Count(LogType::Warning, "silent"), 1);
  const auto clip = audio.LoadClip(Wav(1.0));
  ASSERT_TRUE(clip);
  const auto voice = audio.Play(clip.id);
  EXPECT_TRUE(audio.IsPlaying(voice));
  // Without a sound device voices still run on the clock, so code that waits for a clip to end
  // goes on working.
  RunFor(1.1);
  EXPECT_EQ(audio.State(voice), VoiceState::Stopped);
  EXPECT_EQ(logs->Count(LogType::Warning), 1);
}

// Sound libraries write their own lines to the terminal when no device
// answers (ALSA without a sound card: "ALSA lib ... cannot find card");
// the program's warning is all that is said.
TEST_F(AudioTest, SoundLibrariesSayNothingOnTheTerminalWhileTheDeviceOpens) {
  for (const char* driver : {"alsa", "pulseaudio", "no-such-driver", ""}) {
    // The capture starts before the device is made, and the inner block destroys the device before
    // the text is fetched, so lines written on closing count too.
    testing::internal::CaptureStderr();
    { Engine::SdlAudioDevice audio(driver); }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << driver;
  }
}

TEST_F(AudioTest, SdlMixerPlaysPausesAndStopsVoices) {
  // SDL's dummy driver opens without sound hardware, so the real mixer path runs on any machine.
  Engine::SdlAudioDevice audio("dummy");
  ASSERT_TRUE(audio.isAudible());
  const auto clip = audio.LoadClip(Wav(2.0));
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip.length, 2.0f, 0.01f);
  // The voice loops so that it cannot run out while its states are checked.
  const auto voice = audio.Play(clip.id, PlayOptions{0.5f, true, 1.0f});
  EXPECT_TRUE(audio.IsPlaying(voice));
  audio.Pause(voice);
  EXPECT_EQ(audio.State(voice), VoiceState::Paused);
  audio.PauseAll();
  audio.ResumeAll();
  EXPECT_EQ(audio.State(voice), VoiceState::Paused);  // its own pause outlasts the master one
  audio.Resume(voice);
  EXPECT_TRUE(audio.IsPlaying(voice));
  audio.Stop(voice);
  EXPECT_EQ(audio.State(voice), VoiceState::Stopped);
  // Only one clip was loaded, so the next id is unknown: Play returns an empty voice and logs an
  // error.
  EXPECT_FALSE(audio.Play(clip.id + 1));
  EXPECT_EQ(logs->Count(LogType::Error, "unknown clip"), 1);
}

}  // namespace
