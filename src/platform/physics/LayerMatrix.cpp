/*
 * Keeps one 32-bit row per layer, where bit b of row a says whether a and b collide; layers out of
 * range collide with nothing.
 */
#include "platform/physics/LayerMatrix.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
}  // namespace

LayerMatrix::LayerMatrix() {
  for (uint32_t& row : rows_) row = kAllLayers;
}

bool LayerMatrix::Collide(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return ((rows_[a] >> b) & 1u) != 0;
}

void LayerMatrix::SetCollide(int a, int b, bool collide) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Errorf("layer collision %d/%d: layers run from 0 to %d", a, b, kLayerCount - 1);
    return;
  }
  // Both rows change together to keep the matrix symmetric: SetCollide(3, 5, false) clears bit 5
  // of row 3 and bit 3 of row 5.
  if (collide) {
    rows_[a] |= 1u << b;
    rows_[b] |= 1u << a;
  } else {
    rows_[a] &= ~(1u << b);
    rows_[b] &= ~(1u << a);
  }
}

uint32_t LayerMatrix::MaskFor(int layer) const { return ValidLayer(layer) ? rows_[layer] : 0; }

uint32_t LayerMaskOf(Engine& engine, std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    const int index = engine.FindLayer(name);
    if (index < 0) {
      engine.LayerIndex(name);  // logs the unknown name; it adds nothing to the mask
      continue;
    }
    // A name given twice sets the same bit again and changes nothing.
    if (ValidLayer(index)) mask |= 1u << index;
  }
  return mask;
}

}  // namespace engine
