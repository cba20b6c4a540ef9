#pragma once
// The real game on its main page with a run under way, and the helpers the run's boxes need: a
// crash that brings the continue offer, the boxes by name and the taps on their buttons.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "runner/hero/HeroCollisions.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "MainPageFixture.h"
#include "ui/boxes/UpdateCountTime.h"

namespace plimbury_test {

class RunBoxesFixture : public MainPageFixture {
 protected:
  void SetUp() override {
    Boot();
    if (HasFatalFailure()) return;
    game::Modules::gameGuide = "NO";  // past the tutorial, which waits for the swipes it teaches
    StartRun();
  }

  // A new launch of the game over the same save, back on the main page.
  void Relaunch() {
    harness->Restart();
    input = harness->Engine().GetSystem<engine::input::InputSystem>();
    ASSERT_NE(input, nullptr);
    game::BootGame(harness->Engine());
    ASSERT_TRUE(harness->WaitForScene("MainGame"));
    page = game::FindPageMainGame();
    ASSERT_NE(page, nullptr);
  }

  engine::GameObject* SaveMeBox() const { return page->mesSaveMeBox.Get(); }
  engine::GameObject* BuyKeysBox() const { return page->mesNotEnoughKey.Get(); }
  engine::GameObject* BonusBox() const { return page->bonusFirstBox.Get(); }
  engine::GameObject* PauseBox() const { return page->mesPauseGame.Get(); }
  engine::GameObject* CountBox() const { return page->mesCountTime.Get(); }
  static bool Shown(const engine::GameObject* box) { return box && box->ActiveInHierarchy(); }

  // A fatal crash, then steps until the continue offer is up and has grown in.
  void CrashAndWaitForOffer() {
    auto* crash = game::Modules::mainCharacter->GetComponent<game::HeroCollisions>();
    ASSERT_NE(crash, nullptr);
    crash->ColliderWithBarrier(game::TypeFalling::front);
    ASSERT_TRUE(harness->StepUntil([this] { return Shown(SaveMeBox()); }, 5)) << "no continue offer after the crash";
    harness->StepSeconds(0.3f);
  }

  // Taps the named button inside a box (the box must be shown).
  void TapButton(engine::GameObject* box, const char* name) {
    engine::GameObject* button = box ? box->FindDescendant(name) : nullptr;
    ASSERT_NE(button, nullptr) << name;
    TapWidget(button);
  }
  // A tap near the top-left corner of the screen: beside every panel.
  void TapBeside() {
    input->Tap(8, Height() - 8);
    harness->StepFrames(3);
  }
  void PressBack(int framesAfter = 1) {
    input->PressKey(engine::input::Key::Escape);
    harness->StepFrames(framesAfter);
  }
  float TimeScale() { return harness->Engine().Time().timeScale; }
  // The count-down numbers now counting under the count-down box.
  int CountNumbers() const {
    int numbers = 0;
    if (const engine::GameObject* box = CountBox())
      for (size_t i = 0; i < box->ChildCount(); ++i) {
        const engine::GameObject* child = box->GetChild(i);
        if (!child->IsDestroyQueued() && child->GetComponent<game::UpdateCountTime>()) ++numbers;
      }
    return numbers;
  }
};

}  // namespace plimbury_test
