// Object trees, weak handles, copies of templates, calls by name, routines and scene loads.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

// Builds small object trees on a bare engine and steps it by hand, because destruction, delayed
// calls, routine waits and scene loads take effect during a step and not in the call that asks for
// them. Link carries handles, a value and bound methods for the tests of copies, messages and
// delayed calls. Waiter's routine records in stage how far it got.
class Link : public engine::Component {
 public:
  ENGINE_COMPONENT(Link)
  engine::Ref<engine::GameObject> inside;
  engine::Ref<engine::GameObject> outside;
  engine::Ref<Link> peer;
  int value = 0;
  int pings = 0;
  void Ping() { ++pings; }
  void Add(int amount) { value += amount; }
  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&Link::Ping>("Ping");
    t.Bind<&Link::Add>("Add");
  }
  // Hands the component's handles to the visitor; a Ref field added to Link is visited only if it
  // is listed here too.
  void VisitRefs(engine::RefVisitor& v) override { v(inside, outside, peer); }
};

class Waiter : public engine::Component {
 public:
  ENGINE_COMPONENT(Waiter)
  int stage = 0;
  // stage is set before each wait, so it tells where the routine stands: 1 during the half second,
  // 2 while waiting for the next frame, 3 when it is done.
  engine::Routine Run() {
    stage = 1;
    co_await engine::WaitSeconds{0.5f};
    stage = 2;
    co_await engine::NextFrame{};
    stage = 3;
  }
};

TEST(Objects, RefsTestMissingOnceTheTargetIsDestroyed) {
  plimbury_test::BareEngine engine;
  engine::GameObject* target = engine->CreateObject("Target");
  engine::Ref<engine::GameObject> ref(target);
  EXPECT_TRUE(ref);
  engine->Destroy(target);
  EXPECT_TRUE(ref) << "alive until the end of the frame";
  engine.Step(0.02f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST(Objects, CopiesRepointInnerReferencesAndKeepOuterOnes) {
  plimbury_test::BareEngine engine;
  engine::GameObject* world = engine->CreateObject("World");
  engine::GameObject& templates = engine->TemplateRoot();
  engine::GameObject* prefab = engine->CreateObject("Coin", &templates);
  engine::GameObject* sparkle = engine->CreateObject("Sparkle", prefab);
  prefab->GetTransform().SetLocalPosition({1, 2, 3});
  auto* link = prefab->AddComponent<Link>();
  // The three handles cover three cases: a child of the template, an object outside it, and the
  // component itself. In the copy the first and last must point into the copy, while the second
  // stays on World.
  link->inside = sparkle;
  link->outside = world;
  link->peer = link;
  link->value = 7;

  engine::GameObject* copy = engine->Instantiate(*prefab);
  auto* copied = copy->GetComponent<Link>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->value, 7);
  EXPECT_EQ(copied->inside.Get(), copy->Find("Sparkle"));
  EXPECT_EQ(copied->outside.Get(), world);
  EXPECT_EQ(copied->peer.Get(), copied);
  EXPECT_NE(copy->InstanceId(), prefab->InstanceId());
  EXPECT_TRUE(copy->ActiveInHierarchy()) << "a copy of a template lands active at the root";
  EXPECT_EQ(copy->GetTransform().Position(), engine::Vector3(1, 2, 3));
}

TEST(Objects, DelayedCallsSurviveDeactivationAndDieWithTheComponent) {
  plimbury_test::BareEngine engine;
  engine::GameObject* object = engine->CreateObject("Caller");
  auto* link = object->AddComponent<Link>();
  link->InvokeRepeating("Ping", 0.1f, 0.1f);
  EXPECT_TRUE(link->IsInvoking("Ping"));
  object->SetActive(false);
  // The calls due at 0.1, 0.2, 0.3, 0.4 and 0.5 s have run by now and the sixth is due at 0.6 s.
  // The extra 0.02 s keeps rounding from costing the fifth call.
  engine.Step(0.02f, 26);  // 0.52 s
  EXPECT_EQ(link->pings, 5);
  link->CancelInvoke("Ping");
  EXPECT_FALSE(link->IsInvoking());
  link->Invoke("Ping", 0.1f);
  // The object goes at the end of the first step, before the call is due at 0.1 s, and the pending
  // call must go with it.
  engine->Destroy(object);
  engine.Step(0.02f, 10);
  EXPECT_EQ(engine->Calls().PendingCount(), 0u);
}

TEST(Objects, MessagesReachEveryReceiverWithTheirArgument) {
  plimbury_test::ExpectErrors expected{"has no method NoSuchMethod"};
  plimbury_test::BareEngine engine;
  engine::GameObject* object = engine->CreateObject("Box");
  auto* a = object->AddComponent<Link>();
  auto* b = object->AddComponent<Link>();
  EXPECT_TRUE(object->SendMessage("Add", 3));
  // Two components of one type each add 3; a message that stopped at the first receiver would
  // leave 3.
  EXPECT_EQ(a->value + b->value, 6);
  EXPECT_FALSE(object->SendMessage("NoSuchMethod"));
  EXPECT_FALSE(a->CallMethod("NoSuchMethod"));
}

TEST(Objects, RoutinesWaitAndStopWhenTheObjectIsDeactivated) {
  plimbury_test::BareEngine engine;
  engine::GameObject* object = engine->CreateObject("Waiter");
  auto* waiter = object->AddComponent<Waiter>();
  waiter->StartRoutine(waiter->Run());
  // StartRoutine runs the routine up to its first wait, so stage is 1 before any step.
  EXPECT_EQ(waiter->stage, 1);
  // Four steps reach 0.4 s, short of the 0.5 s wait. The fifth step ends that wait, and the wait
  // for the next frame takes one more.
  engine.Step(0.1f, 4);
  EXPECT_EQ(waiter->stage, 1);
  engine.Step(0.1f);
  EXPECT_EQ(waiter->stage, 2);
  engine.Step(0.1f);
  EXPECT_EQ(waiter->stage, 3);

  waiter->stage = 0;
  waiter->StartRoutine(waiter->Run());
  // Switching the object off ends the routine for good, and switching it back on at once does not
  // revive it. The ten steps make 1 s, well past the 0.5 s wait.
  object->SetActive(false);
  object->SetActive(true);
  engine.Step(0.1f, 10);
  EXPECT_EQ(waiter->stage, 1) << "a deactivated object's routine must not resume";
  EXPECT_EQ(engine->Routines().Count(), 0u);
}

TEST(Objects, SceneLoadsReplaceSceneObjectsButKeepPersistentOnes) {
  plimbury_test::ExpectErrors expected{"scene 'Missing' is not known"};
  plimbury_test::BareEngine engine;
  int builds = 0;
  engine->Scenes().Register("Next", [&](engine::Engine& e) {
    ++builds;
    e.CreateObject("NextRoot");
  });
  engine::GameObject* kept = engine->CreateObject("Kept");
  engine->DontDestroyOnLoad(kept);
  engine->CreateObject("Dropped");
  auto load = engine->Scenes().LoadAsync("Next");
  ASSERT_NE(load, nullptr);
  // LoadAsync only queues the load. The builder runs, and Dropped disappears, in the step that
  // follows.
  EXPECT_FALSE(load->isDone);
  engine.Step(0.02f);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(builds, 1);
  EXPECT_NE(engine->Find("Kept"), nullptr);
  EXPECT_NE(engine->Find("NextRoot"), nullptr);
  EXPECT_EQ(engine->Find("Dropped", true), nullptr);
  EXPECT_EQ(engine->Scenes().LoadAsync("Missing"), nullptr);
}

TEST(Objects, ReparentingKeepsTheWorldPoseWhenAsked) {
  plimbury_test::BareEngine engine;
  engine::GameObject* parent = engine->CreateObject("Parent");
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
  engine::GameObject* child = engine->CreateObject("Child");
  child->GetTransform().SetLocalPosition({0, 0, 5});
  // With true the child keeps its world position (0, 0, 5) and its local pose is worked out anew
  // under the moved and turned parent. With false, as for Other below, the local position is kept,
  // so an object at local zero lands on the parent at x = 10.
  child->GetTransform().SetParent(&parent->GetTransform(), true);
  engine::Vector3 world = child->GetTransform().Position();
  EXPECT_NEAR(world.x, 0, 1e-4);
  EXPECT_NEAR(world.z, 5, 1e-4);
  EXPECT_EQ(parent->Find("Child"), child);
  engine::GameObject* other = engine->CreateObject("Other");
  other->GetTransform().SetParent(&parent->GetTransform(), false);
  EXPECT_NEAR(other->GetTransform().Position().x, 10, 1e-4);
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  // Find passes over inactive objects unless its second argument is true, and a child under an
  // inactive parent counts as inactive even though its own flag is still set.
  EXPECT_EQ(engine->Find("Parent/Child"), nullptr);
  EXPECT_EQ(engine->Find("Parent/Child", true), child);
}

}  // namespace
