// Sources on the null device, the busy pool of one-shot sources, and the fall-back to silence.
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSourcePool.h"
#include "platform/audio/AudioSystem.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// A silent mono clip of the given length at 1000 frames per second.
engine::AudioClipHandle Clip(const char* name, float seconds) {
  return std::make_shared<const AudioClip>(name, 1, 1000,
                                           std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 0));
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() { audio = engine->AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioMode::Null)); }
  AudioSource* Source(const char* name = "Source") {
    return engine->CreateObject(name)->AddComponent<AudioSource>();
  }
  plimbury_test::BareEngine engine;
  engine::AudioSystem* audio;
};

TEST_F(AudioTest, NullDevicePlaysForTheClipLengthDividedByThePitch) {
  AudioSource* source = Source();
  source->SetClip(Clip("EatCoin", 0.3f));
  source->SetPitch(0.75f);  // 0.3 s of clip lasts 0.4 s
  source->Play();
  engine.Step(0.05f);  // the frame it started in
  engine.Step(0.05f, 7);  // 0.35 s later
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.35f * 0.75f, 1e-4);
  engine.Step(0.05f, 2);
  EXPECT_FALSE(source->IsPlaying());

  // Looping keeps it going; pausing every sound holds it where it is and it still counts as playing.
  source->SetLoop(true);
  source->Play();
  engine.Step(0.05f, 11);
  EXPECT_TRUE(source->IsPlaying());
  audio->SetPaused(true);
  float held = source->Time();
  engine.Step(0.05f, 10);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), held);
  audio->SetPaused(false);
  engine.Step(0.05f);
  EXPECT_GT(source->Time(), held);
}

TEST_F(AudioTest, BusyPoolGivesANewSoundTheFirstIdleSourceElseCutsTheFirst) {
  engine::AudioSourcePool pool;
  AudioSource* sources[3] = {Source("A"), Source("B"), Source("C")};
  for (AudioSource* s : sources) pool.Add(s);
  auto longSound = Clip("Crash", 5);

  EXPECT_EQ(pool.Play(longSound), sources[0]);
  EXPECT_EQ(pool.Play(longSound), sources[1]);
  EXPECT_EQ(pool.Play(longSound), sources[2]);
  auto coin = Clip("EatCoin", 0.2f);
  EXPECT_EQ(pool.Play(coin, 0.79f), sources[0]);  // all busy: the first source's sound is cut
  EXPECT_EQ(sources[0]->Clip(), coin);
  EXPECT_TRUE(sources[0]->IsPlaying());

  sources[1]->Stop();
  EXPECT_EQ(pool.TakeSource(), sources[1]);

  auto plays = audio->RecentPlays();
  ASSERT_EQ(plays.size(), 4u);
  EXPECT_EQ(plays.back().clip->Name(), "EatCoin");
  EXPECT_FLOAT_EQ(plays.back().pitch, 0.79f);

  engine::AudioSourcePool empty;
  EXPECT_EQ(empty.Play(coin), nullptr);
}

TEST_F(AudioTest, SourceStopsWhenDisabledOrGivenAnotherClipAndRejectsBadPitch) {
  AudioSource* source = Source();
  source->SetClip(Clip("Music", 10));
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  source->SetEnabled(true);
  source->Play();
  source->SetClip(Clip("Other", 10));
  EXPECT_FALSE(source->IsPlaying());

  source->SetPitch(0);
  EXPECT_GT(source->Pitch(), 0.0f);
  source->SetPitch(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(source->Pitch(), 1.0f);
}

}  // namespace
