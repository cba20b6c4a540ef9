// One press of the back key reaches one receiver: the topmost shown one, never one opened in the
// frame of the press.
#include <gtest/gtest.h>

#include <memory>

#include "platform/input/InputSystem.h"
#include "support/GameEngineFixture.h"
#include "ui/boxes/BackKeyRouter.h"

namespace plimbury_test {
namespace {

// A box that closes on the back key, and may open another box as it does.
class BackReceiver final : public engine::Component {
  ENGINE_COMPONENT(BackReceiver)
 public:
  int presses = 0;
  engine::Ref<engine::GameObject> opensOnBack;
  void OnEnable() override { game::BackKeyRouter::Opened(Owner()); }
  void OnDisable() override { game::BackKeyRouter::Closed(Owner()); }
  void Update() override {
    if (!game::BackKeyRouter::TakeBackKey(Owner())) return;
    ++presses;
    if (opensOnBack) opensOnBack->SetActive(true);
  }
};

class Opener final : public engine::Component {
  ENGINE_COMPONENT(Opener)
 public:
  engine::Ref<engine::GameObject> opens;
  void Update() override {
    const auto* input = engine::Engine::Get().GetSystem<engine::input::InputSystem>();
    if (opens && input->BackKeyDown()) opens->SetActive(true);
  }
};

class BackKeyRouterTest : public ::testing::Test {
 protected:
  BackKeyRouterTest() {
    game::BackKeyRouter::Clear();
    input = bare->AddSystem(std::make_unique<engine::input::InputSystem>());
  }
  BackReceiver* Box(const char* name, bool shown = true) {
    engine::GameObject* object = bare->CreateObject(name, nullptr, shown);
    return object->AddComponent<BackReceiver>();
  }
  void Step(int frames = 1) { bare.Step(1.0f / 60, frames); }
  void PressBack() {
    input->PressKey(engine::input::Key::Escape);
    Step(2);
  }

  GameBareEngine bare;
  engine::input::InputSystem* input = nullptr;
};

TEST_F(BackKeyRouterTest, OnePressReachesOnlyTheTopmostShownReceiver) {
  BackReceiver* page = Box("Page");
  Step();
  BackReceiver* settings = Box("Settings");
  Step();
  BackReceiver* list = Box("List");
  Step();
  PressBack();
  EXPECT_EQ(list->presses, 1);
  EXPECT_EQ(settings->presses, 0);
  EXPECT_EQ(page->presses, 0);

  // Closed, the list gives the next press to the box under it; a hidden box is passed over.
  list->Owner().SetActive(false);
  PressBack();
  EXPECT_EQ(settings->presses, 1);
  settings->Owner().SetActive(false);
  PressBack();
  EXPECT_EQ(page->presses, 1);
  EXPECT_EQ(list->presses, 1);
}

TEST_F(BackKeyRouterTest, AReceiverOpenedInTheFrameOfThePressDoesNotGetIt) {
  // Ahead of the receivers in the frame: it opens what it is given on any press, routed or not.
  auto* opener = bare->CreateObject("Opener")->AddComponent<Opener>();
  BackReceiver* page = Box("Page");
  BackReceiver* pause = Box("Pause", false);
  page->opensOnBack = &pause->Owner();
  Step();
  PressBack();
  EXPECT_EQ(page->presses, 1);
  EXPECT_TRUE(pause->Owner().ActiveSelf());
  EXPECT_EQ(pause->presses, 0) << "the press that opened the box does not also close it";

  // Reopened (started before) by something else in the frame of a press, it waits for the next
  // press; this one goes to nobody rather than to the receiver under it.
  pause->Owner().SetActive(false);
  Step();
  opener->opens = &pause->Owner();
  PressBack();
  EXPECT_TRUE(pause->Owner().ActiveSelf());
  EXPECT_EQ(pause->presses, 0);
  EXPECT_EQ(page->presses, 1);
  PressBack();
  EXPECT_EQ(pause->presses, 1);
}

}  // namespace
}  // namespace plimbury_test
