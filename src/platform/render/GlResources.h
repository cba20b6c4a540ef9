#pragma once
// The GPU copies of meshes, textures and render targets, made on first use, refreshed when the CPU
// side's version moves on, and freed when the CPU side dies.
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::render {

class Mesh;
class Texture;
class RenderTarget;

struct GlMesh {
  GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
  GLsizei indexCount = 0;
  uint64_t version = 0;
  size_t vertexCapacity = 0, indexCapacity = 0;  // bytes allocated in the buffers
};

struct GlTexture {
  GLuint texture = 0;
  uint64_t version = 0;
  int width = 0, height = 0;
  int format = -1;
};

struct GlTarget {
  GLuint framebuffer = 0, color = 0, depth = 0;
  int width = 0, height = 0;
};

class GlResources {
 public:
  GlResources();
  ~GlResources();
  GlResources(const GlResources&) = delete;
  GlResources& operator=(const GlResources&) = delete;

  // Null for an invalid mesh.
  const GlMesh* MeshFor(const Mesh& mesh);
  // A null texture gives a white pixel.
  GLuint TextureFor(const Texture* texture);
  // A frame buffer with a colour texture and a depth buffer at the target's size.
  const GlTarget& TargetFor(const RenderTarget& target);
  // A frame buffer of the given size for the window's picture (kept and resized as needed).
  const GlTarget& SizedTarget(GlTarget& target, int width, int height);
  GLuint TargetTexture(const RenderTarget& target) { return TargetFor(target).color; }

  // Frees the copies of meshes and textures that died since the last call.
  void ReleaseDead();

  // Per-instance data of the world drawings (model-view and normal matrices), shared by every mesh's
  // vertex array; PointInstances aims a mesh's instance attributes at the first instance of a batch.
  GLuint InstanceBuffer() const { return instanceBuffer_; }
  static void PointInstances(size_t firstInstance);

  GLuint WhiteTexture() const { return white_; }
  GLuint EmptyVertexArray() const { return emptyVao_; }

 private:
  void Upload(GlMesh& gpu, const Mesh& mesh);
  void Upload(GlTexture& gpu, const Texture& texture);
  static void Free(GlTarget& target);

  std::unordered_map<uint64_t, GlMesh> meshes_;
  std::unordered_map<uint64_t, GlTexture> textures_;
  std::unordered_map<uint64_t, GlTarget> targets_;
  std::vector<uint8_t> vertexScratch_;
  std::vector<uint64_t> deadMeshes_, deadTextures_;
  GLuint instanceBuffer_ = 0;
  GLuint white_ = 0;
  GLuint emptyVao_ = 0;  // core profile draws need a vertex array even without attributes
};

// One drawing's instance data: attributes 4-6 (the model-view matrix's top rows; it is affine)
// and 7-9 (view-space normal matrix columns). Fewer attributes are less fetching per vertex.
struct GlInstance {
  float modelViewRows[12];
  float normal[9];
};

// The interleaved vertex the world shaders read.
struct GlVertex {
  float position[3];
  float normal[3];
  float uv[2];
  uint8_t color[4];
};

}  // namespace engine::render
