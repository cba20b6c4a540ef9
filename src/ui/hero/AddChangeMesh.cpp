/*
 * Adds an active child copied from objectCheck on Start, or nothing when objectCheck is unset.
 */
#include "ui/hero/AddChangeMesh.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace game {

void AddChangeMesh::Start() {
  if (!objectCheck) return;
  engine::GameObject* copy = engine::Engine::Get().Instantiate(*objectCheck, &Owner());
  copy->SetActive(true);
}

}  // namespace game
