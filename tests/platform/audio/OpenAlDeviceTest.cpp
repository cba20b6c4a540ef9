// The OpenAL output, on OpenAL's own silent backend so it runs on machines without sound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "support/EngineFixture.h"

namespace {

// OpenAL reads its backend list once per process: every test here uses the silent one.
class OpenAlDeviceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 1); }
  plimbury_test::BareEngine engine;
};

TEST_F(OpenAlDeviceTest, RealModeFallsBackToTheNullDeviceWhenTheDeviceDoesNotOpen) {
  auto* audio =
      engine->AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioMode::Real, "no such sound card"));
  EXPECT_EQ(audio->Mode(), engine::AudioMode::Null);
  auto* source = engine->CreateObject("Camera")->AddComponent<engine::AudioSource>();
  source->SetClip(std::make_shared<const engine::AudioClip>("Music", 1, 1000, std::vector<int16_t>(1000, 0)));
  source->Play();
  engine.Step(0.1f, 3);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(OpenAlDeviceTest, SourcesPlayPauseAndStopOnTheRealOutput) {
  auto* audio = engine->AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioMode::Real));
  if (audio->Mode() != engine::AudioMode::Real) GTEST_SKIP() << "this OpenAL has no silent backend";

  std::vector<int16_t> stereo(2 * 44100, 1000);  // 1 s of stereo
  auto clip = std::make_shared<const engine::AudioClip>("Music", 2, 44100, std::move(stereo));
  auto* source = engine->CreateObject("Camera")->AddComponent<engine::AudioSource>();
  source->SetClip(clip);
  source->SetLoop(true);
  source->SetPitch(0.75f);
  source->Play();
  engine.Step(0.02f);
  EXPECT_TRUE(source->IsPlaying());

  audio->SetPaused(true);  // the window lost focus: held, and still playing as far as the game knows
  EXPECT_TRUE(source->IsPlaying());
  audio->SetPaused(false);
  source->Pause();
  EXPECT_TRUE(source->IsPaused());
  EXPECT_FALSE(source->IsPlaying());
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  audio->SetMuted(true);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f);
}

}  // namespace
