// One-shot sounds from the shared pool and the looping music, on the silent audio device.
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "state/Modules.h"
#include "support/GameEngineFixture.h"

namespace game {
namespace {

// Puts two sources into the shared pool in a known order, so a test can tell by index which one a
// sound took. The clip lasts longer than the steps of the tests, so a source that has started
// stays busy.
class SoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModules();
    engine->AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioMode::Null));
    engine::GameObject* holder = engine->CreateObject("AudioSources");
    for (int i = 0; i < 2; ++i) {
      sources[i] = engine->CreateObject("Source", holder)->AddComponent<engine::AudioSource>();
      Modules::audioSource.Add(sources[i]);
    }
    clip = engine::AudioClip::FromFloat("Beep", 1, 8000, std::vector<float>(8000, 0.1f));  // 1 s
    engine.Step(1.0f / 60);
  }
  // GoogleTest calls this before it destroys the members, so Modules is reset while the engine and
  // its sources still exist.
  void TearDown() override { ResetModules(); }

  plimbury_test::GameBareEngine engine;
  engine::AudioSource* sources[2] = {};
  engine::AudioClipHandle clip;
};

TEST_F(SoundsTest, OneShotsFillThePoolThenCutTheFirstSource) {
  Modules::PlayAudioClipFree(clip, false);
  Modules::PlayAudioClipFree(clip, false);
  EXPECT_TRUE(sources[0]->IsPlaying());
  EXPECT_TRUE(sources[1]->IsPlaying());
  auto other = engine::AudioClip::FromFloat("Other", 1, 8000, std::vector<float>(800, 0.1f));
  Modules::PlayAudioClipFree(other, false);
  // With both sources busy the third sound takes over the first one, while the second keeps its
  // clip.
  EXPECT_EQ(sources[0]->Clip(), other);
  EXPECT_EQ(sources[1]->Clip(), clip);
  EXPECT_FLOAT_EQ(sources[0]->Pitch(), 1);
}

TEST_F(SoundsTest, CoinsRiseInPitchAndTooCloseCoinsStaySilent) {
  engine.Step(0.2f);
  Modules::PlayAudioClipFree(clip, true);
  EXPECT_FLOAT_EQ(sources[0]->Pitch(), 0.75f);
  engine.Step(0.05f);
  Modules::PlayAudioClipFree(clip, true);
  EXPECT_FALSE(sources[1]->IsPlaying()) << "dropped: 0.05 s after the last coin";
  engine.Step(0.15f);
  // This coin comes 0.05 + 0.15 = 0.2 s after the one that was heard. The first source still plays
  // its 1 s clip, so the second is used. The pitch goes from 0.75 to 0.79, a single rise: the
  // dropped coin does not count.
  Modules::PlayAudioClipFree(clip, true);
  EXPECT_NEAR(sources[1]->Pitch(), 0.79f, 1e-5);
}

TEST_F(SoundsTest, MutedEffectsAndMissingClipsPlayNothing) {
  Modules::PlayAudioClipFree(nullptr, false);
  Modules::volumeAction = 0;
  Modules::PlayAudioClipFree(clip, false);
  EXPECT_FALSE(sources[0]->IsPlaying());
  Modules::audioSource = engine::AudioSourcePool();
  // Effects are switched on again so that the call is not stopped by the mute before it meets the
  // empty pool.
  Modules::volumeAction = 1;
  Modules::PlayAudioClipFree(clip, false);  // an empty pool: silent, no crash
}

TEST_F(SoundsTest, MusicLoopsOnTheObjectAtTheMusicVolume) {
  engine::GameObject* camera = engine->CreateObject("MainCamera");
  Modules::volumeBackground = 0;
  Modules::PlayAudioClipLoop(clip, camera->GetTransform());
  Modules::PlayAudioClipLoop(clip, camera->GetTransform());
  std::vector<engine::AudioSource*> found;
  camera->GetComponentsInChildren(found);
  ASSERT_EQ(found.size(), 1u) << "the second call reuses the source it added";
  EXPECT_TRUE(found[0]->Loop());
  // Unlike a muted one-shot, muted music still plays, at volume 0.
  EXPECT_FLOAT_EQ(found[0]->Volume(), 0);
  EXPECT_TRUE(found[0]->IsPlaying());
}

}  // namespace
}  // namespace game
