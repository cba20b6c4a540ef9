// Every boundary where the engine calls game code holds whatever the callback throws: a standard
// exception or anything else is logged with the kind of callback, the method and the object's path,
// and the engine goes on (delayed calls, repeating calls and routines still run afterwards).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/FocusState.h"
#include "platform/ui/UiEvent.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace plimbury_test {
namespace {

enum class Thrown { Standard, NotStandard };
Thrown gThrown = Thrown::Standard;

// What a faulty callback throws in this case: a std::exception, or an int as an outside library might.
[[noreturn]] void ThrowNow() {
  if (gThrown == Thrown::Standard) throw std::runtime_error("boom");
  throw 42;
}

class Faulty final : public engine::Component {
  ENGINE_COMPONENT(Faulty)
 public:
  bool updateThrows = false;
  bool contactThrows = false;
  int counted = 0;

  static void BindMethods(engine::MethodTable& table) {
    table.Bind<&Faulty::Fail>("Fail");
    table.Bind<&Faulty::Count>("Count");
  }
  void Fail() { ThrowNow(); }
  void Count() { ++counted; }
  void Update() override {
    if (updateThrows) ThrowNow();
  }
  void OnTriggerEnter(engine::Collider&) override {
    if (contactThrows) ThrowNow();
  }

  engine::Routine FailAfterAFrame() {
    co_await engine::NextFrame{};
    ThrowNow();
  }
  // The first test passes over (it runs inside the routine); the next, run by the engine, throws.
  engine::Routine FailWhileWaiting() {
    co_await engine::WaitUntil([tests = 0]() mutable -> bool {
      if (tests++ == 0) return false;
      ThrowNow();
    });
  }
  engine::Routine CountEveryFrame() {
    for (;;) {
      co_await engine::NextFrame{};
      ++counted;
    }
  }
};

struct Boundary {
  const char* name;
  // Sets up a callback that throws once the engine steps; the object is "Faulty" at the root.
  std::function<void(BareEngine&, Faulty&)> arrange;
  const char* logged;  // the start of the error line, before the path
};

const Boundary kBoundaries[] = {
    {"per-frame hook", [](BareEngine&, Faulty& f) { f.updateThrows = true; }, "hook Faulty.Update failed on Faulty"},
    {"delayed call", [](BareEngine&, Faulty& f) { f.Invoke("Fail", 0); }, "delayed call Faulty.Fail failed on Faulty"},
    {"repeating call", [](BareEngine&, Faulty& f) { f.InvokeRepeating("Fail", 0, 0.02f); },
     "delayed call Faulty.Fail failed on Faulty"},
    {"routine", [](BareEngine&, Faulty& f) { f.StartRoutine(f.FailAfterAFrame()); },
     "routine Faulty failed on Faulty"},
    {"routine wait", [](BareEngine&, Faulty& f) { f.StartRoutine(f.FailWhileWaiting()); },
     "routine wait Faulty failed on Faulty"},
    {"message", [](BareEngine&, Faulty& f) { f.Owner().SendMessage("Fail"); }, "message Faulty.Fail failed on Faulty"},
    {"call by name", [](BareEngine&, Faulty& f) { f.CallMethod("Fail"); }, "call by name Faulty.Fail failed on Faulty"},
    {"animation event",
     [](BareEngine& bare, Faulty& f) {
       bare->AddSystem(std::make_unique<engine::AnimationSystem>());
       auto clip = std::make_shared<engine::AnimationClip>("Blink", engine::WrapMode::Once);
       clip->AddPosition("", {{0, engine::Vector3(0)}, {0.1f, engine::Vector3(1, 0, 0)}});
       clip->AddEvent(0.05f, "Fail");
       auto* player = f.Owner().AddComponent<engine::ClipPlayer>();
       player->AddClip(clip);
       player->Play("Blink");
     },
     "animation event Faulty.Fail failed on Faulty"},
    {"contact",
     [](BareEngine& bare, Faulty& f) {
       bare->AddSystem(std::make_unique<engine::PhysicsSystem>());
       f.contactThrows = true;
       f.Owner().AddComponent<engine::RigidBody>();
       f.Owner().AddComponent<engine::SphereCollider>();
       bare->CreateObject("Volume")->AddComponent<engine::BoxCollider>()->SetTrigger(true);
     },
     "contact Faulty.OnTriggerEnter failed on Faulty"},
    {"scene builder",
     [](BareEngine& bare, Faulty&) {
       bare->Scenes().Register("Broken", [](engine::Engine&) { ThrowNow(); });
       bare->Scenes().LoadAsync("Broken");
     },
     "scene builder Broken failed"},
};

class CallbackGuardTest : public ::testing::TestWithParam<Thrown> {};

TEST_P(CallbackGuardTest, EveryBoundaryLogsTheFaultAndTheEngineGoesOn) {
  gThrown = GetParam();
  const std::string what = gThrown == Thrown::Standard ? ": boom" : ": an exception that is not a std::exception";
  for (const Boundary& boundary : kBoundaries) {
    SCOPED_TRACE(boundary.name);
    BareEngine bare;
    // Persistent, so that the scene builder's load leaves the witness in place.
    engine::GameObject* witness = bare->CreateObject("Witness");
    bare->DontDestroyOnLoad(witness);
    auto* counter = witness->AddComponent<Faulty>();
    engine::GameObject* object = bare->CreateObject("Faulty");
    engine::Ref<Faulty> faulty(object->AddComponent<Faulty>());
    {
      ExpectErrors expected{std::string(boundary.logged) + what};
      boundary.arrange(bare, *faulty.Get());
      bare.Step(0.02f, 5);
    }
    // The scheduler and the routine runner are not left marked as running.
    counter->InvokeRepeating("Count", 0, 0.02f);
    counter->StartRoutine(counter->CountEveryFrame());
    if (Faulty* still = faulty.Get()) {  // the scene load removed it
      still->updateThrows = false;
      still->contactThrows = false;
      still->CancelInvoke();
    }
    bare.Step(0.02f, 5);
    EXPECT_GE(counter->counted, 8) << "repeating calls and routines run after the fault";
  }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, CallbackGuardTest, ::testing::Values(Thrown::Standard, Thrown::NotStandard),
                         [](const ::testing::TestParamInfo<Thrown>& param) { return param.param == Thrown::Standard ? "StdException" : "Int"; });

TEST(CallbackGuard, ListenersWithoutAnObjectAreGuardedToo) {
  for (Thrown kind : {Thrown::Standard, Thrown::NotStandard}) {
    gThrown = kind;
    int heard = 0;
    engine::ui::UiEvent click;
    click.AddListener([] { ThrowNow(); });
    click.AddListener([&heard] { ++heard; });
    engine::render::FocusState focus;
    focus.AddListener([](bool) { ThrowNow(); });
    focus.AddListener([&heard](bool) { ++heard; });
    ExpectErrors expected{"interface event failed: ", "focus listener failed: "};
    click.Invoke();
    focus.Set(false);
    EXPECT_EQ(heard, 2) << "the listeners after a faulty one still hear";
  }
}

}  // namespace
}  // namespace plimbury_test
