#include "platform/render/GpuReleaseQueue.h"

namespace engine::render::gpu_release {
namespace {

struct Queue {
  bool listening = false;
  std::vector<uint64_t> meshes;
  std::vector<uint64_t> textures;
};

// Never destroyed: textures held by the game's static state are released during static
// destruction at exit, after a queue with an ordinary lifetime would be gone.
Queue& TheQueue() {
  static Queue& queue = *new Queue;
  return queue;
}

}  // namespace

void SetListening(bool listening) {
  Queue& queue = TheQueue();
  queue.listening = listening;
  if (!listening) {
    queue.meshes.clear();
    queue.textures.clear();
  }
}

void MeshReleased(uint64_t id) {
  if (TheQueue().listening) TheQueue().meshes.push_back(id);
}

void TextureReleased(uint64_t id) {
  if (TheQueue().listening) TheQueue().textures.push_back(id);
}

void Take(std::vector<uint64_t>& meshes, std::vector<uint64_t>& textures) {
  Queue& queue = TheQueue();
  meshes.clear();
  textures.clear();
  meshes.swap(queue.meshes);
  textures.swap(queue.textures);
}

}  // namespace engine::render::gpu_release
