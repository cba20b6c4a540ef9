#pragma once
// Which pairs of layers collide. Every pair does until told otherwise; the matrix is symmetric.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class Engine;

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;

class LayerMatrix {
 public:
  LayerMatrix();
  bool Collide(int a, int b) const;
  void SetCollide(int a, int b, bool collide);
  // The layers that collide with the given one, as a mask.
  uint32_t MaskFor(int layer) const;

 private:
  uint32_t rows_[kLayerCount];
};

// A mask of the named layers (registered with the engine when new); an unknown name only adds itself.
uint32_t LayerMaskOf(Engine& engine, std::initializer_list<std::string_view> names);
inline bool LayerInMask(int layer, uint32_t mask) {
  return layer >= 0 && layer < kLayerCount && ((mask >> layer) & 1u) != 0;
}

}  // namespace engine
