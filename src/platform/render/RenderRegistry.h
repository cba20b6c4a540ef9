#pragma once
// The live (active and enabled) drawing components, kept by the components themselves as they are
// enabled, disabled and destroyed, so a frame walks short lists instead of the scene tree.
#include <cstddef>
#include <vector>

namespace engine::render {

class Camera;
class MeshRenderer;
class BlobShadow;
class WorldBendController;

// Where a component sits in its live list; copies of a component start unlisted.
struct RegistrySlot {
  int index = -1;
  RegistrySlot() = default;
  RegistrySlot(const RegistrySlot&) {}
  RegistrySlot& operator=(const RegistrySlot&) { return *this; }
};

// An unordered list with O(1) add and remove; each entry remembers its own slot.
template <class T>
class LiveList {
 public:
  void Add(T* item, RegistrySlot& slot) {
    if (slot.index >= 0) return;
    slot.index = static_cast<int>(items_.size());
    items_.push_back(item);
    slots_.push_back(&slot);
  }
  void Remove(RegistrySlot& slot) {
    const int at = slot.index;
    if (at < 0 || at >= static_cast<int>(items_.size())) return;
    const size_t last = items_.size() - 1;
    items_[at] = items_[last];
    slots_[at] = slots_[last];
    slots_[at]->index = at;
    items_.pop_back();
    slots_.pop_back();
    slot.index = -1;
  }
  const std::vector<T*>& Items() const { return items_; }

 private:
  std::vector<T*> items_;
  std::vector<RegistrySlot*> slots_;
};

struct RenderRegistry {
  LiveList<Camera> cameras;
  LiveList<MeshRenderer> meshRenderers;
  LiveList<BlobShadow> blobShadows;
  LiveList<WorldBendController> bendControllers;

  static RenderRegistry& Get();
};

}  // namespace engine::render
