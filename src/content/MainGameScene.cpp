#include "content/MainGameScene.h"

#include "platform/core/Engine.h"

namespace game {

void BuildMainGameScene(engine::Engine& engine) {
  engine.CreateObject("MainCamera");

  const char* const pages[] = {kPageMainGame,  kPageHeroConstruct, kPageAchievement,
                               kPageShopItem, kPageHighScore,     kPageOpenBox};
  for (const char* name : pages) {
    engine::GameObject* root = engine.CreateObject(name, nullptr, false);
    engine.CreateObject("MainCamera", root);
    // The main page is the one open when the scene starts.
    if (name == kPageMainGame) root->SetActive(true);
  }
}

}  // namespace game
