/*
 * Lists the shadow in the render registry while enabled; registrySlot_ ties adding to removal,
 * which destruction repeats.
 */
#include "platform/render/BlobShadow.h"

namespace engine::render {

BlobShadow::~BlobShadow() { RenderRegistry::Get().blobShadows.Remove(registrySlot_); }

void BlobShadow::OnEnable() { RenderRegistry::Get().blobShadows.Add(this, registrySlot_); }

void BlobShadow::OnDisable() { RenderRegistry::Get().blobShadows.Remove(registrySlot_); }

}  // namespace engine::render
