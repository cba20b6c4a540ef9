/*
 * Keeps one GPU copy per mesh, texture and render target in maps keyed by the CPU object's id. A
 * lookup such as MeshFor or TextureFor creates the record when it is missing, compares its stored
 * version with the object's, and uploads on a difference, so callers ask again before drawing
 * instead of keeping names. Render targets are compared by size instead of version. ReleaseDead
 * erases the records of dead objects, and the destructor deletes whatever remains, so both need
 * the GL context current.
 */
#include "platform/render/GlResources.h"

#include <cstddef>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/GpuReleaseQueue.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture.h"

namespace engine::render {
namespace {

uint8_t ToByte(float value) { return static_cast<uint8_t>(engine::RoundToInt(engine::Clamp01(value) * 255.0f)); }

}  // namespace

GlResources::GlResources() {
  gpu_release::SetListening(true);
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  // The shaders multiply their colour by the texture sample, so white leaves the colour as it was.
  const uint8_t pixel[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenVertexArrays(1, &emptyVao_);
  // This must exist before the first MeshFor, which records the buffer in each mesh's vertex
  // array. Only the name is made here; no storage is allocated.
  glGenBuffers(1, &instanceBuffer_);
}

// Stands in for a base-instance draw, which GL 3.3 and ES 3.0 lack, by moving the attribute
// offsets. The pointers go into the bound vertex array and take the buffer bound to
// GL_ARRAY_BUFFER, so bind the mesh's array and the instance buffer first. A GlInstance is 21
// floats, 84 bytes: for firstInstance 2 the base is 168, row 1 starts at 184 and normal column 1
// at 228.
void GlResources::PointInstances(size_t firstInstance) {
  const auto stride = static_cast<GLsizei>(sizeof(GlInstance));
  const size_t base = firstInstance * sizeof(GlInstance);
  for (GLuint row = 0; row < 3; ++row)
    glVertexAttribPointer(4 + row, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(GlInstance, modelViewRows) + row * 4 * sizeof(float)));
  for (GLuint column = 0; column < 3; ++column)
    glVertexAttribPointer(7 + column, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(GlInstance, normal) + column * 3 * sizeof(float)));
}

GlResources::~GlResources() {
  gpu_release::SetListening(false);
  for (auto& [id, gpu] : meshes_) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
  }
  for (auto& [id, gpu] : textures_) glDeleteTextures(1, &gpu.texture);
  // Only targets made through TargetFor are in this map; a GlTarget that a caller passes to
  // SizedTarget stays the caller's to free.
  for (auto& [id, gpu] : targets_) Free(gpu);
  glDeleteTextures(1, &white_);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteBuffers(1, &instanceBuffer_);
}

// The returned pointer survives later insertions, since unordered_map does not move its elements,
// but not the ReleaseDead call that erases this mesh.
const GlMesh* GlResources::MeshFor(const Mesh& mesh) {
  if (!mesh.IsValid()) return nullptr;
  // A missing id gets a zeroed record here, and vao 0 then marks it as not yet built.
  GlMesh& gpu = meshes_[mesh.Id()];
  if (gpu.vao == 0) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    // The vertex array remembers the element buffer binding, so it has to be bound first. It does
    // not remember the GL_ARRAY_BUFFER binding; each glVertexAttribPointer call captures that one.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(GlVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(GlVertex, color)));
    // From here on the pointers must capture the shared instance buffer, not the mesh's vertices.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint location = 4; location <= 9; ++location) {
      glEnableVertexAttribArray(location);
      // Divisor 1 advances these attributes once per instance instead of once per vertex.
      glVertexAttribDivisor(location, 1);
    }
    PointInstances(0);
    glBindVertexArray(0);
  }
  if (gpu.version != mesh.Version()) Upload(gpu, mesh);
  return &gpu;
}

// Interleaves the mesh's separate arrays into GlVertex records and sends them with the indices.
// The positions set the vertex count; normals, uvs and colours may each be empty and then get a
// default, but otherwise need an entry for every vertex.
void GlResources::Upload(GlMesh& gpu, const Mesh& mesh) {
  const size_t n = mesh.VertexCount();
  vertexScratch_.resize(n * sizeof(GlVertex));
  auto* out = reinterpret_cast<GlVertex*>(vertexScratch_.data());
  const auto& positions = mesh.Positions();
  const auto& normals = mesh.Normals();
  const auto& uvs = mesh.Uvs();
  const auto& colors = mesh.Colors();
  for (size_t i = 0; i < n; ++i) {
    GlVertex& v = out[i];
    std::memcpy(v.position, &positions[i], sizeof(v.position));
    const engine::Vector3 normal = normals.empty() ? engine::Vector3(0, 1, 0) : normals[i];
    std::memcpy(v.normal, &normal, sizeof(v.normal));
    const engine::Vector2 uv = uvs.empty() ? engine::Vector2(0, 0) : uvs[i];
    std::memcpy(v.uv, &uv, sizeof(v.uv));
    const engine::Color color = colors.empty() ? engine::Color{} : colors[i];
    v.color[0] = ToByte(color.r);
    v.color[1] = ToByte(color.g);
    v.color[2] = ToByte(color.b);
    v.color[3] = ToByte(color.a);
  }
  // Binding the array also brings back the mesh's index buffer, which the GL_ELEMENT_ARRAY_BUFFER
  // calls below write to.
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  const size_t vertexBytes = vertexScratch_.size();
  const size_t indexBytes = mesh.Indices().size() * sizeof(uint32_t);
  // Reuse the buffer storage when the mesh did not grow (meshes rebuilt often, e.g. trails).
  if (vertexBytes > gpu.vertexCapacity || vertexBytes == 0) {
    // At 36 bytes a vertex, 100 vertices allocate 3600 bytes; a later 80 (2880) fit inside, while
    // 120 (4320) allocate anew. An empty mesh drops the capacity to 0, so the next non-empty one
    // allocates again.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertexScratch_.data(), GL_STATIC_DRAW);
    gpu.vertexCapacity = vertexBytes;
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertexScratch_.data());
  }
  if (indexBytes > gpu.indexCapacity || indexBytes == 0) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), mesh.Indices().data(), GL_STATIC_DRAW);
    gpu.indexCapacity = indexBytes;
  } else {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), mesh.Indices().data());
  }
  glBindVertexArray(0);
  // After a shrink, old indices remain at the buffer's end; this count is what tells a draw where
  // the current ones stop.
  gpu.indexCount = static_cast<GLsizei>(mesh.Indices().size());
  gpu.version = mesh.Version();
}

// An upload leaves the texture bound on the active unit, but an up-to-date one binds nothing, so
// callers must bind the returned name themselves.
GLuint GlResources::TextureFor(const Texture* texture) {
  if (!texture || texture->Empty()) return white_;
  GlTexture& gpu = textures_[texture->Id()];
  if (gpu.texture == 0) glGenTextures(1, &gpu.texture);
  if (gpu.version != texture->Version()) Upload(gpu, *texture);
  return gpu.texture;
}

void GlResources::Upload(GlTexture& gpu, const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, gpu.texture);
  const bool r8 = texture.Format() == TextureFormat::R8;
  const GLenum format = r8 ? GL_RED : GL_RGBA;
  // Rows are tightly packed. With GL's default alignment of 4, a single-channel row 5 pixels wide
  // would be read as 8 bytes and skew the picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  PixelRect changed;
  const bool sameShape = gpu.width == texture.Width() && gpu.height == texture.Height() &&
                         gpu.format == static_cast<int>(texture.Format());
  // A partial update needs storage of the same size and format from an earlier upload; a new
  // record, with version 0 and format -1, takes the full path. An empty rect sends nothing and
  // only moves the version on.
  if (sameShape && gpu.version != 0 && texture.ChangedRectSince(gpu.version, changed)) {
    // Only the rect that changed, e.g. new glyphs in an atlas.
    if (!changed.Empty()) {
      // The rect's rows lie a whole texture width apart in memory. For a rect 10 wide in a
      // 256-wide texture, GL would otherwise read the second row 10 pixels on instead of 256. The
      // reset to 0 keeps this from affecting later uploads.
      glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
      glTexSubImage2D(GL_TEXTURE_2D, 0, changed.x, changed.y, changed.width, changed.height, format, GL_UNSIGNED_BYTE,
                      texture.PixelAt(changed.x, changed.y));
      glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0, format,
                 GL_UNSIGNED_BYTE, texture.Pixels().data());
    if (r8) {
      // A single-channel picture is white with the byte as its alpha.
      const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
      // Set one channel at a time because ES 3.0 has no combined swizzle parameter.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
    }
    const GLint filter = texture.Filter() == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so without this
    // a larger texture would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gpu.width = texture.Width();
    gpu.height = texture.Height();
    gpu.format = static_cast<int>(texture.Format());
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gpu.version = texture.Version();
}

const GlTarget& GlResources::TargetFor(const RenderTarget& target) {
  GlTarget& gpu = targets_[target.Id()];
  return SizedTarget(gpu, target.Width(), target.Height());
}

// Returns at once when the size matches; otherwise it deletes and rebuilds everything, so the old
// picture is lost and earlier names of its parts are invalid. A rebuild also leaves framebuffer 0
// bound, so bind the target after this call.
const GlTarget& GlResources::SizedTarget(GlTarget& gpu, int width, int height) {
  if (gpu.framebuffer != 0 && gpu.width == width && gpu.height == height) return gpu;
  Free(gpu);
  // Set after Free, which clears the whole record.
  gpu.width = width;
  gpu.height = height;
  glGenTextures(1, &gpu.color);
  glBindTexture(GL_TEXTURE_2D, gpu.color);
  // No pixels are given, so the contents are undefined until something clears or draws them.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &gpu.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
  // Depth alone: nothing draws with stencil, and a depth-stencil buffer whose stencil is never
  // cleared makes every depth clear a partial one, which software rasterisers do the slow way.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &gpu.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
  // A failure is only logged. The record keeps its names and size, so the next call with that size
  // returns it without another attempt or message.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    engine::Log::Errorf("Renderer: frame buffer of %dx%d is incomplete", width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return gpu;
}

void GlResources::Free(GlTarget& target) {
  if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
  if (target.color) glDeleteTextures(1, &target.color);
  if (target.depth) glDeleteRenderbuffers(1, &target.depth);
  // The zeroed record makes a second Free do nothing and makes SizedTarget build afresh.
  target = {};
}

// Pointers and references from MeshFor and TargetFor to the erased entries dangle afterwards, so
// call this when none are in use. An id with no record, such as a mesh that was never looked up,
// is skipped.
void GlResources::ReleaseDead() {
  gpu_release::Take(deadMeshes_, deadTextures_);
  for (uint64_t id : deadMeshes_) {
    auto found = meshes_.find(id);
    if (found == meshes_.end()) continue;
    glDeleteVertexArrays(1, &found->second.vao);
    glDeleteBuffers(1, &found->second.vertexBuffer);
    glDeleteBuffers(1, &found->second.indexBuffer);
    meshes_.erase(found);
  }
  // Each id in this list is tried in both maps, so a dead render target's framebuffer is freed
  // through it too.
  for (uint64_t id : deadTextures_) {
    if (auto found = textures_.find(id); found != textures_.end()) {
      glDeleteTextures(1, &found->second.texture);
      textures_.erase(found);
    }
    if (auto found = targets_.find(id); found != targets_.end()) {
      Free(found->second);
      targets_.erase(found);
    }
  }
}

}  // namespace engine::render
