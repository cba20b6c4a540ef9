#pragma once
// A bare engine with the animation system, a canvas and the run's widgets built on it, the game
// state fresh and in play. The hero is a plain object that records the removers the timer panels
// call by name; boosts started by the buttons are recorded through the hero hook.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/hud/HudContent.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "state/Modules.h"
#include "support/GameEngineFixture.h"
#include "ui/hud/HudHeroCalls.h"

namespace plimbury_test {

// Records the item removers called on the hero.
class HeroRemoverLog final : public engine::Component {
  ENGINE_COMPONENT(HeroRemoverLog)
 public:
  std::vector<std::string> calls;
  void RemovePowerItem() { calls.push_back("RemovePowerItem"); }
  void RemoveMagnetItem(bool setAni) { calls.push_back(std::string("RemoveMagnetItem ") + (setAni ? "true" : "false")); }
  void RemoveXPointItem() { calls.push_back("RemoveXPointItem"); }
  void RemoveSkisItem(bool setAni) { calls.push_back(std::string("RemoveSkisItem ") + (setAni ? "true" : "false")); }
  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&HeroRemoverLog::RemovePowerItem>("RemovePowerItem");
    t.Bind<&HeroRemoverLog::RemoveMagnetItem>("RemoveMagnetItem");
    t.Bind<&HeroRemoverLog::RemoveXPointItem>("RemoveXPointItem");
    t.Bind<&HeroRemoverLog::RemoveSkisItem>("RemoveSkisItem");
  }
};

struct StartedItem {
  game::TypeItems codeItem;
  float pointX;
  bool useBuy;
};

class HudFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;  // one physics step per frame

  HudFixture() {
    game::ResetModules();
    engine_->AddSystem(std::make_unique<engine::AnimationSystem>());
    // Laid out every frame, as in the game: the layout must keep the places the widgets are given.
    engine_->AddSystem(std::make_unique<engine::ui::UiSystem>());
    canvas_ = engine_->CreateObject("Canvas");
    canvas_->AddComponent<engine::ui::RectTransform>();
    canvas_->AddComponent<engine::ui::Canvas>();
    hud_ = game::BuildRunHud(engine_.Engine(), canvas_);
    hero_ = engine_->CreateObject("Hero");
    hero_->GetTransform().SetPosition({5, 0, 0});
    removers_ = hero_->AddComponent<HeroRemoverLog>();
    game::Modules::mainCharacter = hero_;
    game::HudHeroCalls::runFunctionItem = [this](game::TypeItems item, float x, bool buy) {
      started_.push_back({item, x, buy});
    };
    game::Modules::statusGame = game::StatusGame::play;
  }
  ~HudFixture() override {
    game::HudHeroCalls::runFunctionItem = nullptr;
    game::ResetModules();
  }

  void Steps(int count) { engine_.Step(kStep, count); }
  void Seconds(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }
  engine::GameObject* Timers() { return game::Modules::containMesItems.Get(); }
  engine::GameObject* Buttons() { return game::Modules::containButtonBuy.Get(); }

  GameBareEngine engine_;
  engine::GameObject* canvas_ = nullptr;
  engine::GameObject* hud_ = nullptr;
  engine::GameObject* hero_ = nullptr;
  HeroRemoverLog* removers_ = nullptr;
  std::vector<StartedItem> started_;
};

}  // namespace plimbury_test
