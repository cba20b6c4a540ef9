#pragma once
// The loading screen: publishes the pools, has the segment pool built while a bar shows the
// progress, then loads the main scene.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/RefVisitor.h"
#include "platform/ui/Image.h"
#include "state/Modules.h"

namespace game {

class LoadController final : public engine::Component {
  ENGINE_COMPONENT(LoadController)
 public:
  std::string nameSceneLoad = "MainGame";
  ObjectRef poolTerrains;  // the segment pool; kept across scene loads
  ObjectRef poolOthers;    // shared effects and objects; kept across scene loads
  engine::Color colorStart{1, 1, 1, 1};
  engine::Color colorEnd{1, 1, 1, 1};
  ObjectRef effectPanel;   // the closing effect shown when loading ends

  engine::Ref<engine::ui::Image> imgProgress;  // the bar, drawn as a fill amount 0 to 1
  // How far the pool's builder (a track component) is, 0 to 1; wired by the loading scene's content.
  std::function<float(engine::GameObject& pool)> readPoolProgress;

  // The bar's state, also kept when no image is set.
  float progress = 0;
  engine::Color colorProgress{1, 1, 1, 1};

  static void BindMethods(engine::MethodTable& table) {
    table.Bind<&LoadController::CallStart>("CallStart");
    table.Bind<&LoadController::StartCreatePool>("StartCreatePool");
    table.Bind<&LoadController::CheckProgress>("CheckProgress");
    table.Bind<&LoadController::LoadSceneGame>("LoadSceneGame");
  }
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(poolTerrains, poolOthers, effectPanel, imgProgress); }

  // The loading scene starts itself once it is shown.
  void Start() override { CallStart(); }

  void CallStart();
  void StartCreatePool();
  void CheckProgress();
  void LoadSceneGame();

 private:
  float PoolProgress() const;
};

}  // namespace game
