#include "state/LoadDataGame.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/store/PreferencesStore.h"
#include "state/ControlBindings.h"

namespace game {

void LoadDataGame::Awake() {
  engine::Engine& engine = engine::Engine::Get();
  // A desktop screen already follows the system's sleep setting; only the time scale needs setting.
  engine.Time().timeScale = 1;
  Modules::RefreshServerLinks();

  Modules::GuardSavedProgress();
  engine::PreferencesStore& store = engine.Store();
  Modules::totalUseGame = store.GetInt("SaveTotalUseGame", 0);
  if (Modules::totalUseGame == 0) {
    // First launch: a new player waits one full period for the first free board and keys.
    Modules::SaveNewDateTime("GetSkis");
    Modules::SaveNewDateTime("GetKey");
  }
  // Clamped before the sum: a count edited to the largest int must not wrap round.
  Modules::totalUseGame = std::clamp(Modules::totalUseGame, 0, kMaxLaunchCount - 1) + 1;
  store.SetInt("SaveTotalUseGame", Modules::totalUseGame);
  store.Save();

  Modules::LoadDataSave();
  LoadControlBindings(engine);
  Modules::listResources = listResources;
}

}  // namespace game
