#include "content/GameBoot.h"

#include "content/LoadingScene.h"
#include "content/MainGameScene.h"
#include "content/StateHooks.h"
#include "content/mainpage/MainPagePalette.h"
#include "platform/core/Engine.h"
#include "platform/text/ColorMarkup.h"
#include "state/Modules.h"
#include "state/RunStats.h"

namespace game {

void RegisterGameScenes(engine::Engine& engine) {
  WireStateHooks();
  engine.Scenes().Register(kFirstScene, BuildLoadingScene);
  engine.Scenes().Register(kMainScene, BuildMainGameScene);
}

void BootGame(engine::Engine& engine) {
  // The game's texts sit on dark plates: their green is a light one, readable there.
  engine::text::SetNamedColor("green", mainpage::kMarkupGreen);
  RegisterGameScenes(engine);
  engine.Scenes().LoadAsync(kFirstScene);
}

void ResetGameState() {
  ResetModules();
  ResetStats();
}

}  // namespace game
