// The frame order, starts, fixed steps and time as the game relies on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

// Steps a bare engine by hand and checks which hooks ran, in what order and how often. Recorder
// appends tagged names to the shared gCalls list, which outlives a single test, so the tests that
// read it clear it first. StepCounter compares fixed steps with frames, and Thrower raises an
// exception from its per-frame hook.
std::vector<std::string> gCalls;

class Recorder : public engine::Component {
 public:
  ENGINE_COMPONENT(Recorder)
  std::string tag = "r";
  void Awake() override { gCalls.push_back(tag + ".Awake"); }
  void OnEnable() override { gCalls.push_back(tag + ".OnEnable"); }
  void Start() override { gCalls.push_back(tag + ".Start"); }
  void FixedUpdate() override { gCalls.push_back(tag + ".FixedUpdate"); }
  void Update() override { gCalls.push_back(tag + ".Update"); }
  void LateUpdate() override { gCalls.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { gCalls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { gCalls.push_back(tag + ".OnDestroy"); }
  void Ping() { gCalls.push_back(tag + ".Ping"); }
  // Binding makes Ping reachable by its name, which is how Invoke("Ping", 0) refers to it.
  static void BindMethods(engine::MethodTable& t) { t.Bind<&Recorder::Ping>("Ping"); }
};

class StepCounter : public engine::Component {
 public:
  ENGINE_COMPONENT(StepCounter)
  int steps = 0;
  int frames = 0;
  void FixedUpdate() override { ++steps; }
  void Update() override { ++frames; }
};

class Thrower : public engine::Component {
 public:
  ENGINE_COMPONENT(Thrower)
  void Update() override { throw std::runtime_error("boom"); }
};

TEST(FrameOrder, HooksRunInTheFixedOrderWithStartFirst) {
  gCalls.clear();
  plimbury_test::BareEngine engine;
  engine::GameObject* object = engine->CreateObject("Thing", nullptr, false);
  object->AddComponent<Recorder>();
  EXPECT_TRUE(gCalls.empty()) << "an inactive object must not be woken";
  object->SetActive(true);
  engine.Step(0.02f);
  const std::vector<std::string> expected = {"r.Awake",  "r.OnEnable", "r.Start",     "r.FixedUpdate",
                                             "r.Update", "r.LateUpdate"};
  EXPECT_EQ(gCalls, expected);

  gCalls.clear();
  // A delay of 0 still waits for the next step, where the call lands between Update and
  // LateUpdate. It runs although Destroy was already asked for, because the object lives to the
  // end of that frame.
  object->GetComponent<Recorder>()->Invoke("Ping", 0);
  engine->Destroy(object);
  EXPECT_NE(engine->Find("Thing"), nullptr) << "destroy waits for the end of the frame";
  engine.Step(0.02f);
  const std::vector<std::string> expectedEnd = {"r.FixedUpdate", "r.Update",    "r.Ping",
                                                "r.LateUpdate",  "r.OnDisable", "r.OnDestroy"};
  EXPECT_EQ(gCalls, expectedEnd);
  EXPECT_EQ(engine->Find("Thing", true), nullptr);
}

TEST(FrameOrder, FixedStepsFollowScaledTime) {
  struct Case {
    float dt;
    int frames;
    float timeScale;
    int expectedSteps;
  };
  // The expected count is dt * frames * timeScale / 0.02: the fourth row gives 1 s * 0.5 = 0.5 s,
  // so 25 steps. The last row is capped: its 25 steps make 0.5 s over two frames, where the full 2
  // s would need 100.
  const Case cases[] = {
      {1.0f / 60, 60, 1.0f, 50},  // one second at 60 frames: 50 steps of 0.02
      {0.02f, 150, 1.0f, 150},    // 3 s of 0.02 frames: exactly 150 steps, none lost to rounding
      {1.0f / 60, 60, 0.0f, 0},   // paused: no steps at all
      {1.0f / 60, 60, 0.5f, 25},
      {1.0f, 2, 1.0f, 25},        // a long hitch owes at most the maximum frame time
  };
  for (const Case& c : cases) {
    // A new engine for each case keeps time left over from one row out of the next.
    plimbury_test::BareEngine engine;
    engine->Time().timeScale = c.timeScale;
    auto* counter = engine->CreateObject("Counter")->AddComponent<StepCounter>();
    engine.Step(c.dt, c.frames);
    EXPECT_EQ(counter->steps, c.expectedSteps) << "dt " << c.dt << " scale " << c.timeScale;
    // Update runs once a frame whatever the time scale, even in the row where it is 0.
    EXPECT_EQ(counter->frames, c.frames);
  }
}

TEST(FrameOrder, AFailingHookIsLoggedAndTheFrameGoesOn) {
  plimbury_test::BareEngine engine;
  plimbury_test::ExpectErrors expected{"Thrower.Update failed on Bad: boom"};
  plimbury_test::LogCapture log;
  engine->CreateObject("Bad")->AddComponent<Thrower>();
  auto* counter = engine->CreateObject("Good")->AddComponent<StepCounter>();
  engine.Step(0.02f, 3);
  EXPECT_EQ(counter->frames, 3);
  const std::vector<std::string> errors = log.Lines(engine::LogLevel::Error);
  // Three frames give three errors: a hook that throws is called again on the next frame, not
  // switched off.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("Thrower.Update failed on Bad: boom"), std::string::npos) << errors[0];
}

TEST(FrameOrder, DisabledBeforeStartStartsWhenEnabled) {
  gCalls.clear();
  plimbury_test::BareEngine engine;
  auto* recorder = engine->CreateObject("Thing")->AddComponent<Recorder>();
  // Awake and OnEnable have already run inside AddComponent, while Start waits for a step.
  // Disabling in between holds Start back until the component is enabled again, and Awake does not
  // run a second time.
  recorder->SetEnabled(false);
  engine.Step(0.02f);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  gCalls.clear();
  recorder->SetEnabled(true);
  engine.Step(0.02f);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

}  // namespace
