// The small behaviours on a bare engine: the effect yaw for the screen's shape, the debug
// read-out's line cap, the self-destroying effect and the watchers that hide objects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "misc/AutoDisableMe.h"
#include "misc/CallAniRandom.h"
#include "misc/CheckActiveMain.h"
#include "misc/DebugController.h"
#include "misc/DestroyParticle.h"
#include "misc/DisableMe.h"
#include "misc/RotateParticleSpeed.h"
#include "misc/SplashManager.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "state/Modules.h"
#include "support/GameEngineFixture.h"

namespace game {
namespace {

constexpr float kDt = 1.0f / 60;
static_assert(!std::is_abstract_v<SplashManager>, "the splash marker is a complete component");

// Modules is shared by all tests in the program, so it is reset on both sides: a test neither
// inherits objects from an earlier one nor leaves its own behind. The engine member is built
// before the constructor body and destroyed after the destructor body, so both resets run while it
// exists.
struct SmallBehaviours : ::testing::Test {
  SmallBehaviours() { ResetModules(); }
  ~SmallBehaviours() override { ResetModules(); }
  // Rounds to the nearest step, since a float quotient just under a whole number would otherwise
  // lose a frame: 1.4 seconds gives 84 steps.
  void StepSeconds(float seconds) { bare.Step(kDt, static_cast<int>(std::lround(seconds / kDt))); }
  plimbury_test::GameBareEngine bare;
};

// Breaks stand between the numbers and not after the last, so Lines(2, 3) is "2", "3" and "4" with
// two breaks.
std::string Lines(int first, int count) {
  std::string text;
  for (int i = first; i < first + count; ++i) text += (i == first ? "" : "\n") + std::to_string(i);
  return text;
}

// Counts one more than the breaks: an empty text is one line, and a trailing break opens another.
// This is the same count the trailing-break case of LastLines expects.
int LineCount(const std::string& text) {
  int lines = 1;
  for (char c : text) lines += c == '\n';
  return lines;
}

// The rows share a base of -120 less numChange, to which the whole quotient of width by height
// adds a turn. With 15 the base is -135 and 1920 by 1080 has quotient 1, giving -110; with 6 it is
// -126 and the turn is 10. No row goes above -110, which is why 4000 by 1000 ends there despite
// its quotient of 4.
TEST(RotateParticleSpeed, YawFollowsTheScreenShape) {
  const struct {
    int width, height;
    float numChange, expected;
  } kCases[] = {
      {1080, 1920, 15, -135},   // portrait: quotient 0
      {1920, 1080, 15, -110},   // landscape: -135 + 25
      {800, 800, 15, -110},     // square counts as one step
      {4000, 1000, 15, -110},   // far past the range: clamped
      {1920, 0, 15, -135},      // no height: quotient 0
      {1920, 1080, 6, -116},    // -126 + 10
      {480, 800, 0, -120},
      {480, 800, -30, -110},    // -90 clamped
  };
  for (const auto& c : kCases)
    EXPECT_NEAR(RotateParticleSpeed::AngleForScreen(c.width, c.height, c.numChange), c.expected, 1e-3)
        << c.width << "x" << c.height << " numChange " << c.numChange;
}

TEST_F(SmallBehaviours, RotateParticleSpeedSetsTheWorldYawEveryFrame) {
  engine::GameObject* parent = bare->CreateObject("Parent");
  // With the parent turned by 40, a yaw of -135 set as a local angle would come out as -95 in the
  // world and fail the check.
  parent->GetTransform().SetEulerAngles({0, 40, 0});
  engine::GameObject* effect = bare->CreateObject("Effect", parent);
  effect->AddComponent<RotateParticleSpeed>();
  bare.Step(kDt, 2);
  // The device's 480 x 800 screen is portrait; the parent's turn does not count.
  const engine::Quaternion want = engine::EulerDegrees({0, -135, 0});
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared:
  // it is 1 when the two turns match, whichever sign was produced.
  EXPECT_NEAR(std::abs(glm::dot(effect->GetTransform().Rotation(), want)), 1.0f, 1e-4);
}

TEST(DebugControllerText, KeepsTheLastThirtyLines) {
  const struct {
    std::string text, expected;
  } kCases[] = {
      {Lines(1, 30), Lines(1, 30)},
      {Lines(1, 31), Lines(2, 30)},
      {Lines(1, 45), Lines(16, 30)},
      {"one line", "one line"},
      {"", ""},
      {Lines(1, 30) + "\n", Lines(2, 29) + "\n"},  // a trailing break starts an empty last line
  };
  for (const auto& c : kCases)
    EXPECT_EQ(DebugController::LastLines(c.text, DebugController::kMaxLines), c.expected) << LineCount(c.text);
}

TEST(DebugControllerText, FrameRateLine) {
  EXPECT_EQ(DebugController::FpsLine(0.5f), "FPS:2");
  // A frame time of zero or less has no rate, so the line is empty rather than infinite or
  // negative.
  EXPECT_EQ(DebugController::FpsLine(0.0f), "");
  EXPECT_EQ(DebugController::FpsLine(-1.0f), "");
  // 1/60 has no exact float value, so the digits are parsed and compared with a tolerance instead
  // of matching the whole text.
  const std::string sixty = DebugController::FpsLine(1.0f / 60);
  ASSERT_EQ(sixty.rfind("FPS:", 0), 0u);
  EXPECT_NEAR(std::stof(sixty.substr(4)), 60, 1e-3);
}

TEST_F(SmallBehaviours, DebugReadOutNeverGrowsPastThirtyLinesWithOrWithoutTheFrameRate) {
  for (bool checkFPS : {true, false}) {
    // Created inactive so that the text and the flag are in place before activation, which is when
    // the component publishes its text.
    engine::GameObject* object = bare->CreateObject("Debug", nullptr, false);
    auto* text = object->AddComponent<engine::ui::Text>();
    text->SetText(Lines(1, 40));
    auto* debug = object->AddComponent<DebugController>();
    debug->textDebug = text;
    debug->checkFPS = checkFPS;
    object->SetActive(true);
    EXPECT_EQ(DebugController::published.Get(), text);
    // AppendLine is static and takes no text, so it depends on the published one checked just
    // above. The text starts with 40 lines, so this single append must already trim it.
    DebugController::AppendLine("appended");
    EXPECT_LE(LineCount(text->GetText()), 30);
    StepSeconds(40);
    EXPECT_LE(LineCount(text->GetText()), 30) << "checkFPS " << checkFPS;
    if (checkFPS) {
      EXPECT_NE(text->GetText().find("FPS:"), std::string::npos);
    }
    // Removed at once so that the second round, with the other flag, starts without the first
    // read-out around.
    bare->DestroyImmediate(object);
  }
}

// Registers an audio source in Modules for the effects to play through. The tests then tell which
// sound was played from the clip left on that source.
struct EffectWithSound : SmallBehaviours {
  EffectWithSound() {
    engine::GameObject* speaker = bare->CreateObject("Speaker");
    source = speaker->AddComponent<engine::AudioSource>();
    Modules::audioSource.Add(source);
  }
  // Silent samples will do, because the tests look only at the clip's name.
  static engine::AudioClipHandle Clip(const char* name) {
    return std::make_shared<engine::AudioClip>(name, 1, 8000, std::vector<int16_t>(80, 0));
  }
  // The object stays inactive until the emitter, extra time and sound are set, so the effect
  // starts with its final values. An emitterSeconds of 0 means no emitter at all, not one of zero
  // length.
  DestroyParticle* Effect(float timeMore, float emitterSeconds) {
    engine::GameObject* object = bare->CreateObject("Effect", nullptr, false);
    if (emitterSeconds > 0) object->AddComponent<engine::ParticleEmitter>()->settings.duration = emitterSeconds;
    auto* effect = object->AddComponent<DestroyParticle>();
    effect->timeMore = timeMore;
    effect->sound = Clip("Pop");
    object->SetActive(true);
    return effect;
  }
  engine::AudioSource* source = nullptr;
};

TEST_F(EffectWithSound, NegativeTimeMorePlaysItsSoundAndStays) {
  // The Ref can still be asked after the object is destroyed, when it reads as false; a plain
  // pointer would dangle.
  engine::Ref<engine::GameObject> object = &Effect(-1, 1)->Owner();
  StepSeconds(5);
  EXPECT_TRUE(object);
  ASSERT_TRUE(source->Clip());
  EXPECT_EQ(source->Clip()->Name(), "Pop");
}

TEST_F(EffectWithSound, GoesWhenTimeMoreAndTheEmitterDurationHavePassed) {
  // The life is 0.5 + 1 = 1.5 seconds, so the two checks sit on either side of it, at 1.4 and 1.6.
  engine::Ref<engine::GameObject> object = &Effect(0.5f, 1)->Owner();
  StepSeconds(1.4f);
  EXPECT_TRUE(object);
  StepSeconds(0.2f);
  EXPECT_FALSE(object);
  engine::Ref<engine::GameObject> bare0 = &Effect(0, 0)->Owner();
  bare.Step(kDt, 2);
  EXPECT_FALSE(bare0) << "no emitter and no extra time: gone at once";
}

TEST_F(EffectWithSound, PicksItsSoundFromTheListAndKnowsTheCoinSound) {
  engine::GameObject* object = bare->CreateObject("Effect", nullptr, false);
  auto* effect = object->AddComponent<DestroyParticle>();
  effect->timeMore = -1;
  // Both entries carry the same name, so the outcome is the same whichever one is picked.
  effect->listSound = {Clip("EatCoin"), Clip("EatCoin")};
  object->SetActive(true);
  bare.Step(kDt, 1);
  ASSERT_TRUE(effect->sound);
  EXPECT_TRUE(DestroyParticle::IsCoinSound(effect->sound));
  // The whole name must match: "EatCoins" merely begins with the coin sound's name.
  EXPECT_FALSE(DestroyParticle::IsCoinSound(Clip("EatCoins")));
  EXPECT_FALSE(DestroyParticle::IsCoinSound(nullptr));
  // A NaN extra time yields -1, a negative life like that of the effect that stays, so it never
  // reaches a timer as NaN.
  EXPECT_EQ(DestroyParticle::LifeSeconds(std::nanf(""), nullptr), -1);
}

TEST_F(SmallBehaviours, WatchersHideTheirObjects) {
  // AutoDisableMe steps aside once the watched image shows a picture.
  engine::GameObject* placeholder = bare->CreateObject("Placeholder");
  engine::GameObject* avatar = bare->CreateObject("Avatar");
  auto* image = avatar->AddComponent<engine::ui::Image>();
  placeholder->AddComponent<AutoDisableMe>()->imageCheck = image;
  // Stepping first without a picture shows that the placeholder waits for one and does not simply
  // hide after a few frames.
  bare.Step(kDt, 3);
  EXPECT_TRUE(placeholder->ActiveSelf());
  auto picture = std::make_shared<engine::ui::Sprite>();
  image->SetSprite(picture);
  bare.Step(kDt, 3);
  EXPECT_FALSE(placeholder->ActiveSelf());

  // DisableMe hides its object when an animation event calls it by name.
  engine::GameObject* flash = bare->CreateObject("Flash");
  // CallMethod must report that it knew the name. The object is hidden within the call, so no step
  // is needed before the check.
  ASSERT_TRUE(flash->AddComponent<DisableMe>()->CallMethod("DisableObjects"));
  EXPECT_FALSE(flash->ActiveSelf());

  // CheckActiveMain shows and hides the segment pool with itself, and does nothing without one.
  engine::GameObject* holder = bare->CreateObject("Holder", nullptr, false);
  holder->AddComponent<CheckActiveMain>();
  holder->SetActive(true);
  holder->SetActive(false);
  engine::GameObject* pool = bare->CreateObject("Pool", nullptr, false);
  Modules::poolTerrains = pool;
  holder->SetActive(true);
  EXPECT_TRUE(pool->ActiveSelf());
  holder->SetActive(false);
  EXPECT_FALSE(pool->ActiveSelf());
}

// The conditions are met one at a time: first the page is hidden, then the page shows but the
// parent is hidden, then both show. The trigger must stay unset until the last stage, so each
// earlier check rests on the one condition still missing.
TEST_F(SmallBehaviours, CallAniRandomFiresOnlyWhileItsObjectItsParentAndTheMainPageShow) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", nullptr).AddState("Play", nullptr).AddTriggerTransition("*", "Play", "TriPlay");
  engine::GameObject* page = bare->CreateObject("ContainMainGame", nullptr, false);
  Modules::containMainGame = page;
  engine::GameObject* holder = bare->CreateObject("Holder");
  engine::GameObject* hero = bare->CreateObject("Hero", holder);
  auto* animator = hero->AddComponent<engine::Animator>();
  animator->SetController(controller);
  hero->AddComponent<CallAniRandom>()->myAnimator = animator;

  StepSeconds(6);  // more than the longest wait: it has tried at least once
  EXPECT_FALSE(animator->IsTriggerSet("TriPlay")) << "the main page is hidden";
  page->SetActive(true);
  holder->SetActive(false);
  StepSeconds(6);
  EXPECT_FALSE(animator->IsTriggerSet("TriPlay")) << "the parent is hidden";
  holder->SetActive(true);
  StepSeconds(6);
  EXPECT_TRUE(animator->IsTriggerSet("TriPlay"));
}

}  // namespace
}  // namespace game
