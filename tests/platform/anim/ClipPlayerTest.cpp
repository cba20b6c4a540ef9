// The clip player: once and looping clips, the replay rule, cycle events and copies.
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipPlayer.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnimationClip;
using engine::ClipPlayer;
using engine::Vector3;
using engine::WrapMode;

// Steps clip players by fixed amounts of time and checks the object's position, the play state and
// the events raised on the way. Most tests share the one-second Slide clip, so the expected x is
// simply twice the clip time. Events reach components on the player's object through the method
// names they bind, and these components count the calls, stop the player or destroy the object. A
// player needs its clip added before Play can find it by name.
class EventCounter : public engine::Component {
 public:
  ENGINE_COMPONENT(EventCounter)
  int cycles = 0;
  int halfways = 0;
  void CycleDone() { ++cycles; }
  void Halfway() { ++halfways; }
  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&EventCounter::CycleDone>("CycleDone");
    t.Bind<&EventCounter::Halfway>("Halfway");
  }
};

// Moves the object along x from 0 to 2 over one second.
std::shared_ptr<AnimationClip> Slide(const char* name, WrapMode mode) {
  auto clip = std::make_shared<AnimationClip>(name, mode);
  clip->AddPosition("", {{0, Vector3(0)}, {1, Vector3(2, 0, 0)}});
  return clip;
}

class ClipPlayerTest : public ::testing::Test {
 protected:
  ClipPlayerTest() { engine->AddSystem(std::make_unique<engine::AnimationSystem>()); }
  // Creates a new object on every call, so a test calls it once and keeps the pointer.
  engine::GameObject* Hero() { return engine->CreateObject("Hero"); }
  plimbury_test::BareEngine engine;
};

TEST_F(ClipPlayerTest, OnceClipEndsAfterLengthOverSpeedAndHoldsItsLastPose) {
  engine::GameObject* hero = Hero();
  auto* player = hero->AddComponent<ClipPlayer>();
  // The speed belongs to the clip's state, which AddClip returns. At speed 2 the one-second clip
  // ends after 0.5 s, on the fifth step of 0.1 s.
  player->AddClip(Slide("Jump", WrapMode::Once))->SetSpeed(2);
  ASSERT_TRUE(player->Play("Jump"));

  engine.Step(0.1f, 4);  // 0.4 s at speed 2: 0.8 of the clip
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_TRUE(player->IsPlaying("Jump"));
  EXPECT_NEAR(hero->GetTransform().LocalPosition().x, 1.6f, 1e-4);

  engine.Step(0.1f);  // passes the end
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FLOAT_EQ(hero->GetTransform().LocalPosition().x, 2.0f);
  EXPECT_EQ(player->GetState("Jump")->Time(), 0.0);  // rewound: the next play starts over
}

TEST_F(ClipPlayerTest, PlayingTheClipAlreadyPlayingKeepsItsTimeButAnEndedClipStartsOver) {
  engine::GameObject* hero = Hero();
  auto* player = hero->AddComponent<ClipPlayer>();
  player->AddClip(Slide("Run", WrapMode::Once));
  player->AddClip(Slide("Roll", WrapMode::Once));
  player->Play("Run");
  engine.Step(0.25f, 2);
  // Playing the clip that is already running changes nothing: its time stays at 0.5 and does not
  // go back to 0.
  player->Play("Run");
  EXPECT_DOUBLE_EQ(player->GetState("Run")->Time(), 0.5);

  player->Play("Roll");  // replaces Run, which rewinds
  EXPECT_FALSE(player->IsPlaying("Run"));
  EXPECT_TRUE(player->IsPlaying("Roll"));
  EXPECT_DOUBLE_EQ(player->GetState("Run")->Time(), 0.0);

  // Four steps of 0.25 s are exactly the clip's length, and reaching the end is enough to finish
  // it.
  engine.Step(0.25f, 4);  // Roll ends
  ASSERT_FALSE(player->IsPlaying());
  player->Play("Roll");
  engine.Step(0.25f);
  // The ended clip started from 0 again, so 0.25 s later x is 2 * 0.25 = 0.5.
  EXPECT_NEAR(hero->GetTransform().LocalPosition().x, 0.5f, 1e-4);
  EXPECT_FALSE(player->Play("Missing"));
}

TEST_F(ClipPlayerTest, LoopingClipRaisesItsCycleEventAtTheEndOfEveryCycle) {
  engine::GameObject* hero = Hero();
  auto* counter = hero->AddComponent<EventCounter>();
  auto* player = hero->AddComponent<ClipPlayer>();
  auto clip = Slide("Count", WrapMode::Loop);
  // One event lies inside the cycle and one on its end, so both the plain passing of an event and
  // the wrap are covered.
  clip->AddEvent(0.5f, "Halfway").AddEvent(1.0f, "CycleDone");
  player->AddClip(clip);
  player->Play("Count");

  engine.Step(0.25f, 4);  // exactly one cycle
  EXPECT_EQ(counter->cycles, 1);
  EXPECT_EQ(counter->halfways, 1);
  // Fifteen steps of 0.2 s add 3 s to the first cycle. 0.2 has no exact float value, so the sum
  // can land slightly beside 4.0, and the fourth cycle must be counted all the same.
  engine.Step(0.2f, 15);  // to 4.0 s
  EXPECT_EQ(counter->cycles, 4);
  EXPECT_EQ(counter->halfways, 4);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_NEAR(hero->GetTransform().LocalPosition().x, 0.0f, 1e-3);  // back at the start of a cycle
}

class Stopper : public engine::Component {
 public:
  ENGINE_COMPONENT(Stopper)
  int calls = 0;
  void Hit() {
    ++calls;
    // Stops the player while it is still handing out this frame's events.
    Owner().GetComponent<ClipPlayer>()->Stop();
  }
  static void BindMethods(engine::MethodTable& t) { t.Bind<&Stopper::Hit>("Hit"); }
};

TEST_F(ClipPlayerTest, EventThatStopsThePlayerEndsTheFrameCleanly) {
  engine::GameObject* hero = Hero();
  auto* stopper = hero->AddComponent<Stopper>();
  auto* player = hero->AddComponent<ClipPlayer>();
  auto clip = Slide("Hit", WrapMode::Loop);
  // Both events fall within the first 0.25 s step, so the first one stops the playback while the
  // second is still due.
  clip->AddEvent(0.1f, "Hit").AddEvent(0.2f, "Hit");
  player->AddClip(clip);
  player->Play("Hit");
  engine.Step(0.25f, 3);
  EXPECT_EQ(stopper->calls, 1);  // the second event of the frame belonged to a playback already stopped
  EXPECT_FALSE(player->IsPlaying());
}

class SelfDestroyer : public engine::Component {
 public:
  ENGINE_COMPONENT(SelfDestroyer)
  static inline int calls = 0;
  void Boom() {
    ++calls;
    // Destroys this component and the player that is calling it, so nothing here may touch a
    // member afterwards. The count goes up first, and it is static so that it outlives the object.
    engine::Engine::Get().DestroyImmediate(&Owner());
  }
  static void BindMethods(engine::MethodTable& t) { t.Bind<&SelfDestroyer::Boom>("Boom"); }
};

TEST_F(ClipPlayerTest, EventThatDestroysItsObjectAtOnceLeavesNothingDangling) {
  engine::GameObject* effect = Hero();
  effect->AddComponent<SelfDestroyer>();
  auto* player = effect->AddComponent<ClipPlayer>();
  auto clip = Slide("Pop", WrapMode::Loop);
  // As both events are due in the first step, the player would go on to the second after its own
  // destruction if it did not notice that it is gone.
  clip->AddEvent(0.1f, "Boom").AddEvent(0.2f, "Boom");
  player->AddClip(clip);
  player->Play("Pop");
  clip.reset();  // the player holds the only handle, and dies with the object
  // The static count is not renewed with the fixture, so it is cleared before the step.
  SelfDestroyer::calls = 0;
  engine.Step(0.25f, 2);
  EXPECT_EQ(SelfDestroyer::calls, 1);
  EXPECT_EQ(engine->Find("Hero"), nullptr);
}

TEST_F(ClipPlayerTest, CopyOfATemplateAnimatesItsOwnChildren) {
  engine::GameObject& templates = engine->TemplateRoot();
  engine::GameObject* original = engine->CreateObject("Chaser", &templates);
  engine::GameObject* body = engine->CreateObject("Body", original);
  auto clip = std::make_shared<AnimationClip>("Bob", WrapMode::Once);
  // The path is relative to the object that holds the player, so the copy has to find its own Body
  // and not the template's.
  clip->AddPosition("Body", {{0, Vector3(0)}, {1, Vector3(0, 1, 0)}});
  original->AddComponent<ClipPlayer>()->AddClip(clip);

  engine::GameObject* copy = engine->Instantiate(*original);
  copy->SetActive(true);
  ASSERT_TRUE(copy->GetComponent<ClipPlayer>()->Play("Bob"));
  engine.Step(0.25f, 2);
  EXPECT_NEAR(copy->Find("Body")->GetTransform().LocalPosition().y, 0.5f, 1e-4);
  // The original's child must stay at 0; if the copy had kept a link to it, this one would have
  // moved to 0.5 instead.
  EXPECT_EQ(body->GetTransform().LocalPosition().y, 0.0f);
}

}  // namespace
