#pragma once
// The real game on its main page with the settings and rating boxes as the scene builds them,
// opened and pressed the way a player does it.
#include <gtest/gtest.h>

#include <string>

#include "MainPageFixture.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/boxes/MessageRate.h"
#include "ui/boxes/MessageSetting.h"

namespace plimbury_test {

class SettingsBoxFixture : public MainPageFixture {
 protected:
  void SetUp() override { Boot(); }

  // Ends the game and launches it again over the same save store.
  void Relaunch() {
    harness->Restart();
    engine::Engine& engine = harness->Engine();
    input = engine.GetSystem<engine::input::InputSystem>();
    if (!input) input = engine.AddSystem(std::make_unique<engine::input::InputSystem>(480, 800));
    if (!engine.GetSystem<engine::ui::UiSystem>()) engine.AddSystem(std::make_unique<engine::ui::UiSystem>(480, 800));
    game::BootGame(engine);
    ASSERT_TRUE(harness->WaitForScene("MainGame"));
    page = game::FindPageMainGame();
    ASSERT_NE(page, nullptr);
  }

  engine::GameObject* Box() const { return page->mesSetting.Get(); }
  game::MessageSetting* Setting() const { return Box()->GetComponent<game::MessageSetting>(); }
  engine::GameObject* RateBox() const { return page->rateBox.Get(); }
  game::MessageRate* Rate() const { return RateBox()->GetComponent<game::MessageRate>(); }

  // The back key on the menu opens the settings box; its opening clip is over afterwards.
  void OpenSettings() {
    input->PressKey(engine::input::Key::Escape);
    harness->StepSeconds(0.5f);
    ASSERT_TRUE(Box()->ActiveSelf());
  }
  // A tap on the middle of the widget at the path below the box.
  void Press(engine::GameObject* root, const char* path) {
    engine::GameObject* widget = root->Find(path);
    ASSERT_NE(widget, nullptr) << path;
    TapWidget(widget);
  }
  void PressRow(const char* row) { Press(Box(), (std::string("Panel/") + row + "/ButtonValue").c_str()); }
  // Steps until the box's closing clip has hidden it.
  bool WaitHidden(engine::GameObject* box) {
    return harness->StepUntil([box] { return !box->ActiveSelf(); }, 2);
  }
  static std::string TextOf(const engine::Ref<engine::ui::Text>& text) { return text ? text->GetText() : "<none>"; }
};

}  // namespace plimbury_test
