/*
 * Enabled controllers list themselves in the render registry, and each query takes the one with
 * the lowest instance id, whatever order they were enabled in. With none listed, the result is all
 * zeros, which bends nothing.
 */
#include "platform/render/WorldBendController.h"

#include "platform/render/RenderRegistry.h"

namespace engine::render {

WorldBendController::~WorldBendController() { RenderRegistry::Get().bendControllers.Remove(registrySlot_); }

void WorldBendController::OnEnable() { RenderRegistry::Get().bendControllers.Add(this, registrySlot_); }

void WorldBendController::OnDisable() { RenderRegistry::Get().bendControllers.Remove(registrySlot_); }

WorldBend CurrentWorldBend() {
  const WorldBendController* chosen = nullptr;
  for (const WorldBendController* controller : RenderRegistry::Get().bendControllers.Items())
    if (!chosen || controller->InstanceId() < chosen->InstanceId()) chosen = controller;
  return chosen ? chosen->bend : WorldBend{};
}

}  // namespace engine::render
