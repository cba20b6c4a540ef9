/*
 * Holds one pending load: LoadAsync records it, and FinishPendingLoad swaps the scenes and fills
 * in the record shared with the caller.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/CallbackGuard.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name) {
  if (!Has(name)) {
    Log::Errorf("scene '%s' is not known; nothing is loaded", name.c_str());
    return nullptr;
  }
  // A second request before the first is finished replaces it, and the earlier record stays not
  // done.
  pending_ = std::make_shared<SceneLoad>();
  pending_->name = name;
  return pending_;
}

void SceneManager::FinishPendingLoad(Engine& engine) {
  if (!pending_) return;
  // Taken out first, so a builder that calls LoadAsync queues a new load.
  std::shared_ptr<SceneLoad> load = std::move(pending_);
  pending_.reset();
  engine.UnloadSceneObjects();
  active_ = load->name;
  load->progress = 0.5f;
  // A builder that throws leaves what it made so far; the load still finishes.
  GuardedCall(CallbackKind::SceneBuild, nullptr, load->name, [&] { builders_[load->name](engine); });
  load->progress = 1;
  load->isDone = true;
  Log::Infof("scene %s loaded", load->name.c_str());
}

}  // namespace engine
