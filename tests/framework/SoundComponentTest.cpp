/*
 * Plays generated WAV files through the sound component on a headless audio device, so volume,
 * state and played time of a voice can be read back. Play requests a sound and returns its serial
 * id at once; the sound starts or fails on a later frame, and the fixture collects both outcomes
 * from events. Tests step frames to finish loading, or run for a stretch of time to move fades and
 * clips along. Helpers go from serial id to sound agent to device voice, and that path breaks once
 * a sound has stopped.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/platform/Application.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/sound/PlaySoundFailureEventArgs.h"
#include "framework/sound/PlaySoundSuccessEventArgs.h"
#include "framework/sound/SoundComponent.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

using namespace Framework;

constexpr int kByteRate = 8000;  // 8 kHz, mono, 8-bit

// A silent PCM WAV file `seconds` long.
void WriteWav(const std::filesystem::path& file, double seconds) {
  // One byte per sample, so 10 s gives 80000 bytes and 0.5 s gives 4000.
  const auto dataSize = static_cast<uint32_t>(seconds * kByteRate);
  std::vector<uint8_t> bytes;
  auto text = [&](const char* s) { bytes.insert(bytes.end(), s, s + 4); };
  // Writes the low byte first, as WAV needs on whatever machine runs the test: 8000 in four bytes
  // becomes 40 1F 00 00 in hexadecimal.
  auto le = [&](uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
  };
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk and
  // 8 for the data header make 36, plus the samples.
  text("RIFF"), le(36 + dataSize, 4), text("WAVE");
  // In order: chunk size 16, PCM, one channel, sample rate, byte rate, 1 byte per frame, 8 bits.
  // The two rates are equal because a frame is one byte.
  text("fmt "), le(16, 4), le(1, 2), le(1, 2), le(kByteRate, 4), le(kByteRate, 4), le(1, 2), le(8, 2);
  text("data"), le(dataSize, 4);
  // 8-bit PCM is unsigned, so silence is the midpoint 0x80; zeros would be full negative swing.
  bytes.resize(bytes.size() + dataSize, 0x80);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class SoundComponentTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::Application::SetContentPath(content.path().string());
    WriteWav(content.path() / "Sounds" / "long.wav", 10.0);
    WriteWav(content.path() / "Sounds" / "short.wav", 0.5);
    hub = FrameworkEntry::AddComponent<EventComponent>();
    FrameworkEntry::AddComponent<ResourceComponent>();
    sound = FrameworkEntry::AddComponent<SoundComponent>();
    sound->SetAudioDevice(device);
    hub->Subscribe(PlaySoundSuccessEventArgs::EventId(), EventHandler(this, "ok", [this](const void*, const GameEventArgs& e) {
      started.push_back(static_cast<const PlaySoundSuccessEventArgs&>(e).SerialId);
    }));
    hub->Subscribe(PlaySoundFailureEventArgs::EventId(), EventHandler(this, "fail", [this](const void*, const GameEventArgs& e) {
      const auto& args = static_cast<const PlaySoundFailureEventArgs&>(e);
      failed.push_back({args.SerialId, args.ErrorCode});
    }));
  }

  void TearDown() override {
    EngineTest::TearDown();
    Engine::AssetDatabase::UnloadAll();
  }

  int Play(const std::string& asset, const std::string& group, int priority = 0, PlaySoundParams params = {}) {
    // Overwrites a Priority set in params, so pass it as the argument.
    params.Priority = priority;
    return sound->PlaySound("Assets/GameMain/QResources/Sounds/" + asset, group, 0, params);
  }

  // The device volume of a playing sound; -1 when it does not play.
  float VolumeOf(int serialId) {
    const SoundAgent* agent = sound->GetSoundAgent(serialId);
    return agent && device->IsPlaying(agent->Voice()) ? device->Volume(agent->Voice()) : -1.0f;
  }

  // A muted sound has volume 0 and still counts as playing; only the -1 of VolumeOf means it does
  // not.
  bool Playing(int serialId) { return VolumeOf(serialId) >= 0.0f; }

  struct Failure {
    int serialId;
    PlaySoundErrorCode code;
  };

  Testing::TempDir content;
  std::shared_ptr<Engine::HeadlessAudioDevice> device = std::make_shared<Engine::HeadlessAudioDevice>();
  EventComponent* hub = nullptr;
  SoundComponent* sound = nullptr;
  std::vector<int> started;
  std::vector<Failure> failed;
};

TEST_F(SoundComponentTest, BusyGroupReplacesTheLowestPriorityThenTheOldestSound) {
  sound->AddSoundGroup("Sound", 2);
  const int a = Play("long.wav", "Sound", 0);
  const int b = Play("long.wav", "Sound", 0);
  Step(2);
  ASSERT_EQ(started, (std::vector<int>{a, b}));

  // Both agents hold priority 0, so the older sound a is the one to give up its agent to priority
  // 5.
  const int high = Play("long.wav", "Sound", 5);
  Step(2);
  EXPECT_FALSE(Playing(a)) << "the oldest of the lowest priority gives way";
  EXPECT_TRUE(Playing(b));
  EXPECT_TRUE(Playing(high));

  // The lowest priority held is now 0, by b, and an equal request may take it; the sound with 5 is
  // out of reach.
  const int same = Play("long.wav", "Sound", 0);
  Step(2);
  EXPECT_FALSE(Playing(b)) << "a sound of the same priority is replaced by default";
  EXPECT_TRUE(Playing(high));
  EXPECT_TRUE(Playing(same));

  const int low = Play("long.wav", "Sound", -1);
  Step(2);
  EXPECT_FALSE(Playing(low));
  // One failure in total: a and b were replaced without a failure event.
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].serialId, low);
  EXPECT_EQ(failed[0].code, PlaySoundErrorCode::IgnoredDueToLowPriority);
}

TEST_F(SoundComponentTest, GroupThatAvoidsSamePriorityKeepsItsSound) {
  sound->AddSoundGroup("Music", 1, /*avoidBeingReplacedBySamePriority=*/true);
  const int first = Play("long.wav", "Music", 64);
  Step(2);
  const int second = Play("long.wav", "Music", 64);
  Step(2);
  EXPECT_TRUE(Playing(first));
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].serialId, second);
  EXPECT_EQ(failed[0].code, PlaySoundErrorCode::IgnoredDueToLowPriority);
}

TEST_F(SoundComponentTest, GroupMuteAndVolumeReachPlayingSounds) {
  sound->AddSoundGroup("Sound", 2, false, false, 0.5f);
  PlaySoundParams params;
  params.VolumeInSoundGroup = 0.8f;
  params.Loop = true;
  const int id = Play("short.wav", "Sound", 0, params);
  Step(2);
  // Group volume 0.5 times sound volume 0.8.
  EXPECT_FLOAT_EQ(VolumeOf(id), 0.4f);

  SoundGroup* group = sound->GetSoundGroup("Sound");
  group->SetMute(true);
  EXPECT_EQ(VolumeOf(id), 0.0f);
  group->SetMute(false);
  group->SetVolume(1.0f);
  EXPECT_FLOAT_EQ(VolumeOf(id), 0.8f);
  sound->GetSoundAgent(id)->SetMuteInSoundGroup(true);
  EXPECT_EQ(VolumeOf(id), 0.0f);

  RunFor(1.2);  // past the clip's end: a looping sound goes on
  EXPECT_TRUE(Playing(id));
}

TEST_F(SoundComponentTest, FadeInReachesTheTargetVolumeExactlyAndFadeOutStops) {
  sound->AddSoundGroup("Music", 1);
  PlaySoundParams params;
  params.VolumeInSoundGroup = 0.7f;
  params.FadeInSeconds = 1.0f;
  const int id = Play("long.wav", "Music", 0, params);
  Step(2);
  EXPECT_LT(VolumeOf(id), 0.1f);
  RunFor(0.5);
  EXPECT_GT(VolumeOf(id), 0.2f);
  EXPECT_LT(VolumeOf(id), 0.5f);
  RunFor(0.6);
  // After about 1.1 s the 1 s fade is over, and the exact comparison demands the target itself,
  // not a sum of small steps that comes close.
  EXPECT_EQ(VolumeOf(id), 0.7f);

  // Fetched before the stop, because afterwards the serial id no longer leads to the agent.
  const Engine::VoiceId voice = sound->GetSoundAgent(id)->Voice();
  EXPECT_TRUE(sound->StopSound(id, 0.5f));
  EXPECT_FALSE(sound->StopSound(id)) << "a stopping sound no longer answers to its serial id";
  RunFor(0.25);
  // Halfway through the 0.5 s fade the voice is still playing; at 0.55 s it has stopped.
  EXPECT_TRUE(device->IsPlaying(voice));
  EXPECT_LT(device->Volume(voice), 0.7f);
  RunFor(0.3);
  EXPECT_FALSE(device->IsPlaying(voice));
}

TEST_F(SoundComponentTest, StopBySerialIdWhilePlayingOrLoading) {
  sound->AddSoundGroup("Sound", 3);
  const int playing = Play("long.wav", "Sound");
  const int other = Play("long.wav", "Sound");
  Step(2);
  // No frame runs after this call, so the sound is still loading when it is stopped below.
  const int loading = Play("long.wav", "Sound");
  EXPECT_TRUE(sound->IsLoadingSound(loading));

  const Engine::VoiceId voice = sound->GetSoundAgent(playing)->Voice();
  EXPECT_TRUE(sound->StopSound(playing));
  EXPECT_FALSE(device->IsPlaying(voice));
  EXPECT_EQ(sound->GetSoundAgent(playing), nullptr);
  EXPECT_TRUE(Playing(other));

  EXPECT_TRUE(sound->StopSound(loading));
  EXPECT_FALSE(sound->IsLoadingSound(loading));
  Step(2);
  EXPECT_FALSE(Playing(loading)) << "a sound stopped while loading never starts";
  EXPECT_EQ(started, (std::vector<int>{playing, other}));
  EXPECT_FALSE(sound->StopSound(12345));
}

TEST_F(SoundComponentTest, SoundIsFreedWhenItsClipEnds) {
  sound->AddSoundGroup("UISound", 1);
  const int id = Play("short.wav", "UISound");
  Step(2);
  ASSERT_TRUE(Playing(id));
  RunFor(0.6);
  EXPECT_EQ(sound->GetSoundAgent(id), nullptr);
  EXPECT_FALSE(sound->StopSound(id));
}

TEST_F(SoundComponentTest, PauseAndResumeKeepTheSoundGoing) {
  sound->AddSoundGroup("Music", 1);
  PlaySoundParams params;
  const int id = Play("long.wav", "Music", 0, params);
  Step(2);
  const Engine::VoiceId voice = sound->GetSoundAgent(id)->Voice();

  EXPECT_TRUE(sound->PauseSound(id));
  EXPECT_EQ(device->State(voice), Engine::VoiceState::Paused);
  EXPECT_TRUE(sound->ResumeSound(id, 0.5f));
  EXPECT_EQ(device->State(voice), Engine::VoiceState::Playing);
  // Playing again at once, but the fade starts from silence and reaches full volume within the 0.6
  // s run.
  EXPECT_EQ(device->Volume(voice), 0.0f);
  RunFor(0.6);
  EXPECT_EQ(device->Volume(voice), 1.0f);

  sound->PauseAll();
  const double played = device->PlayedSeconds(voice);
  RunFor(1.0);
  EXPECT_EQ(device->PlayedSeconds(voice), played);
  sound->ResumeAll();
  EXPECT_TRUE(device->IsPlaying(voice));
}

TEST_F(SoundComponentTest, MissingGroupOrAssetFailsOnALaterFrame) {
  sound->AddSoundGroup("Sound", 1);
  const int noGroup = Play("long.wav", "Nowhere");
  const int noAsset = Play("missing.wav", "Sound");
  EXPECT_TRUE(failed.empty());
  Step(3);
  ASSERT_EQ(failed.size(), 2u);
  // The missing group is reported ahead of the missing file, in the order of the two calls.
  EXPECT_EQ(failed[0].serialId, noGroup);
  EXPECT_EQ(failed[0].code, PlaySoundErrorCode::SoundGroupNotExist);
  EXPECT_EQ(failed[1].serialId, noAsset);
  EXPECT_EQ(failed[1].code, PlaySoundErrorCode::LoadAssetFailure);
  // A taken name returns false instead of raising an error.
  EXPECT_FALSE(sound->AddSoundGroup("Sound", 2));
}

}  // namespace
