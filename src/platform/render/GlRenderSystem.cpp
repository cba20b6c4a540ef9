/*
 * Draws the frame plan with OpenGL. DrawPlanned renders the cameras in plan order, then the
 * interface lists, into an offscreen scene target that is finally copied to the window, so the
 * picture can still be read after the swap. For each camera, DrawCamera uploads all particle quads
 * and instance matrices first and then issues the draws from those buffers. currentProgram_ and
 * boundMaterial_ remember what GL has set, to skip repeated work, and must be reset whenever that
 * state may have changed. Frames for a tap go through two alternating pixel buffers. Everything
 * here needs the window's GL context to be current.
 */
#include "platform/render/GlRenderSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/GlShaderSources.h"
#include "platform/render/Material.h"
#include "platform/render/NamedTextures.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture.h"

namespace engine::render {
namespace {

void SetColorUniform(GLint location, const engine::Color& c) { glUniform4f(location, c.r, c.g, c.b, c.a); }

// A unit square lying in the xz plane and centred on the origin, so the width and length scaled
// into the item's model matrix are its final size: a width of 2 spans -1 to 1.
Mesh MakeShadowQuad() {
  Mesh quad;
  quad.SetPositions({{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}});
  quad.SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
  quad.SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  quad.SetIndices({0, 1, 2, 0, 2, 3});
  return quad;
}

}  // namespace

// Returns null without a window or when a program fails to build. In the second case the half-made
// renderer is destroyed here, and the window passed in goes with it.
std::unique_ptr<GlRenderSystem> GlRenderSystem::Create(std::unique_ptr<Window> window) {
  if (!window) return nullptr;
  std::unique_ptr<GlRenderSystem> renderer(new GlRenderSystem(std::move(window)));
  if (!renderer->BuildPrograms()) return nullptr;
  return renderer;
}

GlRenderSystem::GlRenderSystem(std::unique_ptr<Window> window)
    : window_(std::move(window)), resources_(std::make_unique<GlResources>()), shadowQuad_(MakeShadowQuad()) {
  glGenVertexArrays(1, &uiVao_);
  glGenBuffers(1, &uiVertexBuffer_);
  glGenBuffers(1, &uiIndexBuffer_);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer_);
  // The index buffer binding is stored in the bound vertex array, while each glVertexAttribPointer
  // call captures the array buffer bound at that moment. Drawing later needs only the vertex
  // array, but both buffers must be bound before the attributes are described.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glBindVertexArray(0);

  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleVertexBuffer_);
  glGenBuffers(1, &particleIndexBuffer_);
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIndexBuffer_);
  const auto particleStride = static_cast<GLsizei>(sizeof(ParticleVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, particleStride,
                        reinterpret_cast<void*>(offsetof(ParticleVertex, viewPosition)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, particleStride, reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
  glEnableVertexAttribArray(2);
  // Colours are four bytes here, and GL_TRUE maps 0..255 to 0..1 for the shader; the interface
  // vertices carry floats instead.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, particleStride,
                        reinterpret_cast<void*>(offsetof(ParticleVertex, color)));
  glBindVertexArray(0);
}

GlRenderSystem::~GlRenderSystem() {
  glDeleteVertexArrays(1, &uiVao_);
  glDeleteBuffers(1, &uiVertexBuffer_);
  glDeleteBuffers(1, &uiIndexBuffer_);
  glDeleteVertexArrays(1, &particleVao_);
  glDeleteBuffers(1, &particleVertexBuffer_);
  glDeleteBuffers(1, &particleIndexBuffer_);
  // The body runs while the members still exist, so the GL context is alive for these deletes.
  // Buffers and targets that were never made keep the name 0 and are skipped.
  for (TapRead& read : tapReads_)
    if (read.buffer) glDeleteBuffers(1, &read.buffer);
  for (GlTarget* target : {&sceneTarget_, &captureTarget_}) {
    if (target->framebuffer) glDeleteFramebuffers(1, &target->framebuffer);
    if (target->color) glDeleteTextures(1, &target->color);
    if (target->depth) glDeleteRenderbuffers(1, &target->depth);
  }
  // The members then go in reverse order, the window (and its GL context) last.
}

bool GlRenderSystem::BuildPrograms() {
  const char* header = shader_source::DesktopHeader();
  using namespace shader_source;
  // Stops at the first program that fails, so the ones after it are not built; GlProgram::Build
  // has logged the reason by then.
  return worldProgram_.Build("world", header, kWorldVertex, kWorldFragment) &&
         untexturedProgram_.Build("world untextured", header, kWorldVertex, kWorldUntexturedFragment) &&
         shadowProgram_.Build("shadow", header, kWorldVertex, kShadowFragment) &&
         particleProgram_.Build("particles", header, kParticleVertex, kParticleFragment) &&
         skyProgram_.Build("sky", header, kSkyVertex, kSkyFragment) &&
         uiProgram_.Build("interface", header, kUiVertex, kUiFragment);
}

void GlRenderSystem::PollInput(engine::Engine& engine) { window_->PumpEvents(&engine); }

void GlRenderSystem::BeginFrame(engine::Engine& engine) {
  window_->RefreshSize();
  engine::Device& device = engine.GetDevice();
  const int width = window_->DrawableWidth(), height = window_->DrawableHeight();
  // A window with no drawable area, such as a minimised one, leaves the device at its last real
  // size, and an unchanged size is not set again.
  if (width > 0 && height > 0 && (device.ScreenWidth() != width || device.ScreenHeight() != height))
    device.SetScreenSize(width, height);
}

// currentProgram_ must match what GL has bound. Setting it to 0 forces the next call to bind,
// since no linked program has that name.
void GlRenderSystem::UseProgram(const GlProgram& program) {
  if (currentProgram_ == program.Id()) return;
  glUseProgram(program.Id());
  currentProgram_ = program.Id();
}

void GlRenderSystem::DrawPlanned(engine::Engine&) {
  resources_->ReleaseDead();
  // Never below one pixel, so the scene target has a valid size even when the output reports zero.
  const int width = std::max(1, OutputWidth()), height = std::max(1, OutputHeight());
  resources_->SizedTarget(sceneTarget_, width, height);
  currentProgram_ = 0;
  cornersSinceFlush_ = 0;
  glFrontFace(GL_CW);  // see Mesh.h: our front faces turn clockwise on screen
  glEnable(GL_SCISSOR_TEST);

  // Nothing drawn yet: the window starts black rather than with last frame's leftovers.
  glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget_.framebuffer);
  glViewport(0, 0, width, height);
  // glClear obeys the scissor box and the depth mask, both of which may be left over from the last
  // frame's draws, so they are opened up before clearing.
  glScissor(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  for (const CameraView& view : plan_.cameras) DrawCamera(view);
  if (externalUiList_) DrawInterface(*externalUiList_);
  // Drawn after the external list, so it lands on top of it.
  DrawInterface(uiList_);

  // The scissor test would also cut the copy to the window below, and any scaled copy made later
  // by CaptureScreen.
  glDisable(GL_SCISSOR_TEST);
  drewFrame_ = true;
  // Read from the scene target before presenting, so the tap gets its frames even when present_ is
  // false.
  if (tap_) ReadForTap(width, height);
  if (!present_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  window_->Swap();
}

// Draws one camera's slice of the plan. The uploads come before the loop, and the loop must walk
// the items in the same order as the uploads did, because draws find their data by position in the
// slice.
void GlRenderSystem::DrawCamera(const CameraView& view) {
  const Camera& camera = *view.camera;
  if (view.viewportWidth <= 0 || view.viewportHeight <= 0) return;
  currentProgram_ = 0;  // each camera sets its own view uniforms again
  // Forgetting the material makes the first mesh set its state again, and stops a pointer kept
  // from an earlier frame from matching a new material at the same address.
  boundMaterial_ = nullptr;
  if (camera.targetTexture) {
    glBindFramebuffer(GL_FRAMEBUFFER, resources_->TargetFor(*camera.targetTexture).framebuffer);
    camera.targetTexture->CountFrame();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget_.framebuffer);
  }
  glViewport(view.viewportX, view.viewportY, view.viewportWidth, view.viewportHeight);
  // glClear ignores the viewport, so the scissor is what keeps the clear from wiping the parts of
  // the target that belong to other cameras.
  glScissor(view.viewportX, view.viewportY, view.viewportWidth, view.viewportHeight);
  // Shadow, particle and interface draws leave depth writes off, and then glClear would not touch
  // the depth buffer.
  glDepthMask(GL_TRUE);

  const RenderSettings& settings = RenderSettings::Current();
  const bool drawSky = camera.clearMode == ClearMode::Sky && settings.skyMaterial;
  switch (camera.clearMode) {
    // Sky mode clears to the background colour as well, which is what shows when no sky material
    // is set.
    case ClearMode::Sky:
    case ClearMode::Color: {
      const engine::Color& c = camera.backgroundColor;
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case ClearMode::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::Nothing:
      break;
  }
  if (drawSky) DrawSky(view, *settings.skyMaterial);
  BuildParticleQuads(view);

  BuildInstances(view);

  size_t particleItem = 0;
  const uint32_t end = view.firstItem + view.itemCount;
  for (uint32_t i = view.firstItem; i < end;) {
    const DrawItem& item = plan_.items[i];
    const size_t instance = i - view.firstItem;
    uint32_t next = i + 1;
    switch (item.kind) {
      case DrawKind::Mesh:
        // Neighbouring items with the same mesh and material become one instanced draw: items 4, 5
        // and 6 alike give next = 7 and a count of 3. Only neighbours merge, so the back-to-front
        // order of transparent meshes is kept.
        while (next < end && plan_.items[next].kind == DrawKind::Mesh && plan_.items[next].mesh == item.mesh &&
               plan_.items[next].material == item.material)
          ++next;
        DrawMesh(view, item, instance, next - i);
        break;
      case DrawKind::Shadow:
        DrawShadow(view, item, instance);
        break;
      case DrawKind::Particles:
        // Counts particle items only. BuildParticleQuads adds one range per particle item in the
        // same order, so the two stay in step.
        DrawParticles(view, item, particleItem++);
        break;
    }
    i = next;
  }
  glBindVertexArray(0);
}

// Fills the background from the view direction of each pixel. It runs right after the clear and
// before any item, as it neither tests nor writes depth and would paint over whatever was there.
void GlRenderSystem::DrawSky(const CameraView& view, const Material& sky) {
  UseProgram(skyProgram_);
  // Only the camera's turn matters for the sky, not where it stands.
  engine::Matrix4 rotationOnly = view.view;
  // The fourth column holds the translation. Replacing it leaves the rotation, so the inverse
  // leads from clip space back to directions around the camera.
  rotationOnly[3] = engine::Vector4(0, 0, 0, 1);
  const engine::Matrix4 inverse = glm::inverse(view.projection * rotationOnly);
  glUniformMatrix4fv(skyProgram_.Location(Uniform::InverseViewProjection), 1, GL_FALSE, glm::value_ptr(inverse));
  SetColorUniform(skyProgram_.Location(Uniform::TopColor), sky.GetColor("_TopColor", {0.3f, 0.55f, 0.9f, 1}));
  SetColorUniform(skyProgram_.Location(Uniform::HorizonColor), sky.GetColor("_HorizonColor", {0.8f, 0.88f, 0.95f, 1}));
  SetColorUniform(skyProgram_.Location(Uniform::BottomColor), sky.GetColor("_BottomColor", {0.5f, 0.52f, 0.55f, 1}));
  SetColorUniform(skyProgram_.Location(Uniform::Color), sky.GetColor("_Color"));
  glUniform1f(skyProgram_.Location(Uniform::Rotation), sky.GetFloat("_Rotation"));
  const Texture* panorama = sky.MainTexture().get();
  glUniform1f(skyProgram_.Location(Uniform::HasTexture), panorama ? 1.0f : 0.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, resources_->TextureFor(panorama));
  glUniform1i(skyProgram_.Location(Uniform::MainTex), 0);
  // With depth writes off, the cleared depth stays at the far value and every later item can draw
  // over the sky.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // Three vertices without any attributes: the vertex shader has to make their positions itself. A
  // core profile context still wants a vertex array bound for the draw.
  glBindVertexArray(resources_->EmptyVertexArray());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Sets what stays the same for a program throughout one camera. The program must already be in
// use, as glUniform writes to the current one; a uniform the program lacks has location -1 and is
// ignored.
void GlRenderSystem::SetFrameUniforms(const GlProgram& program, const CameraView& view) {
  const RenderSettings& settings = RenderSettings::Current();
  glUniformMatrix4fv(program.Location(Uniform::Projection), 1, GL_FALSE, glm::value_ptr(view.projection));
  SetColorUniform(program.Location(Uniform::FogColor), settings.fogColor);
  // Normalising a zero vector would give NaN and spoil the lighting, so a missing direction
  // becomes straight down.
  const engine::Vector3 light = glm::length(settings.lightDirection) > 1e-6f ? glm::normalize(settings.lightDirection)
                                                                             : engine::Vector3(0, -1, 0);
  // Light and ambient work in view space, as the normals reach the fragment shader there.
  const engine::Vector3 lightView = glm::mat3(view.view) * light;
  glUniform3f(program.Location(Uniform::LightDirection), lightView.x, lightView.y, lightView.z);
  glUniform3f(program.Location(Uniform::LightColor), settings.lightColor.r, settings.lightColor.g, settings.lightColor.b);
  glUniform3f(program.Location(Uniform::Ambient), settings.ambientColor.r, settings.ambientColor.g,
              settings.ambientColor.b);
  glUniform1i(program.Location(Uniform::MainTex), 0);
}

// Packs the fog range into a line, scale * depth + offset, that is 0 at fogStart and 1 at fogEnd.
// Start 10 and end 60 give 0.02 and -0.2, so depth 35 comes out at 0.5. With fog off both numbers
// are 0 and so is the line at any depth.
void GlRenderSystem::SetFogLine(const GlProgram& program, bool fog) {
  const RenderSettings& settings = RenderSettings::Current();
  float scale = 0, offset = 0;
  if (fog) {
    const float range = settings.fogEnd - settings.fogStart;
    if (range > 0.000001f) {
      scale = 1 / range;
      offset = -settings.fogStart / range;
    } else {
      // A closed range is a wall at the end distance.
      scale = 1000000.0f;
      offset = 1 - settings.fogEnd * 1000000.0f;
    }
  }
  glUniform2f(program.Location(Uniform::FogLine), scale, offset);
}

// Sets every switch it deals with, on or off, so nothing carries over from the sky, shadow or
// previous material. Keep it that way when adding a state, or the look of a mesh will depend on
// what was drawn before it.
void GlRenderSystem::ApplyMaterialState(const Material& material) {
  if (material.depthTest) glEnable(GL_DEPTH_TEST);
  else glDisable(GL_DEPTH_TEST);
  // Surfaces at exactly the same depth pass, so a second layer on the same geometry can show.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(material.depthWrite ? GL_TRUE : GL_FALSE);
  if (material.cullBackFaces) glEnable(GL_CULL_FACE);
  else glDisable(GL_CULL_FACE);
  switch (material.blend) {
    case BlendMode::Opaque:
      glDisable(GL_BLEND);
      break;
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      // The separate alpha factors keep an opaque target opaque: with source alpha 0.4 over 1 the
      // result is 0.4 + 1 * 0.6 = 1.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // Adds the colour weighted by its alpha and leaves the target's own alpha as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
  }
}

// Draws count instances of one mesh, starting at firstInstance in the buffer BuildInstances
// filled. State is set at three rates: per program and camera, per material run, and per draw.
void GlRenderSystem::DrawMesh(const CameraView& view, const DrawItem& item, size_t firstInstance, size_t count) {
  const GlMesh* gpu = resources_->MeshFor(*item.mesh);
  if (!gpu || gpu->indexCount == 0) return;
  const Material& material = *item.material;
  const RenderSettings& settings = RenderSettings::Current();
  // Most of our meshes carry no picture: their program skips the texture fetch per fragment.
  const Texture* texture = material.MainTexture().get();
  const GlProgram& program = texture && !texture->Empty() ? worldProgram_ : untexturedProgram_;
  if (currentProgram_ != program.Id()) {
    UseProgram(program);
    SetFrameUniforms(program, view);
    // Uniform values belong to a program, so the material's must be sent again after a switch.
    // Coming back from a shadow or particle draw also lands here, which restores the depth, cull
    // and blend state they changed.
    boundMaterial_ = nullptr;
  }
  // Opaque drawings come sorted by material, so its state and uniforms are set once per run.
  if (boundMaterial_ != &material || boundMaterialVersion_ != material.Version()) {
    boundMaterial_ = &material;
    // The version catches a material that was edited while its pointer stayed the same.
    boundMaterialVersion_ = material.Version();
    ApplyMaterialState(material);
    SetColorUniform(program.Location(Uniform::Color), material.Color());
    glUniform1f(program.Location(Uniform::Lit), material.shader == ShaderKind::Lit ? 1.0f : 0.0f);
    glUniform1f(program.Location(Uniform::Additive), material.blend == BlendMode::Additive ? 1.0f : 0.0f);
    SetFogLine(program, material.fog && settings.fog);
    // A material that opts out of bending gets a default WorldBend. The uniform is sent either
    // way, or the previous material's value would remain in the program.
    const WorldBend bend = material.bend ? plan_.bend : WorldBend{};
    glUniform4f(program.Location(Uniform::Bend), bend.bendX, bend.bendY, bend.biasX, bend.biasY);
    if (&program == &worldProgram_) {
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, resources_->TextureFor(texture));
    }
  }
  glBindVertexArray(gpu->vao);
  // The instance attributes are pointed at this buffer for each draw, because one buffer serves
  // all meshes while each mesh has its own vertex array and each run its own starting instance.
  glBindBuffer(GL_ARRAY_BUFFER, resources_->InstanceBuffer());
  GlResources::PointInstances(firstInstance);
  glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
  // Hand the driver finished work now and then: a software rasteriser then fills the first
  // batches while later ones are still being set up, instead of everything waiting for the swap.
  cornersSinceFlush_ += static_cast<size_t>(gpu->indexCount) * count;
  // Only mesh draws add to the count, by indices times instances: 36 indices drawn 10 times add
  // 360. DrawPlanned starts it from zero each frame.
  if (cornersSinceFlush_ >= kFlushEveryCorners) {
    glFlush();
    cornersSinceFlush_ = 0;
  }
}

// Computes and uploads one GlInstance per item of the camera's slice, in slice order. Particle
// items get one too although they do not use it, so an item's offset in the slice is also its
// instance index.
void GlRenderSystem::BuildInstances(const CameraView& view) {
  instances_.resize(view.itemCount);
  for (uint32_t i = 0; i < view.itemCount; ++i) {
    const DrawItem& item = plan_.items[view.firstItem + i];
    GlInstance& instance = instances_[i];
    const engine::Matrix4 modelView = view.view * item.model;
    // glm indexes by column first, so this transposes into three rows of four, with the
    // translation at places 3, 7 and 11. The fourth row of an affine matrix is 0, 0, 0, 1 and need
    // not be sent.
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 4; ++column) instance.modelViewRows[row * 4 + column] = modelView[column][row];
    // Normals work in view space; the light is carried there to match (SetFrameUniforms).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(modelView)));
    // The inverse transpose keeps normals at right angles to an unevenly scaled surface: a scale
    // of 2 along x halves the normal's x. Their length changes with it.
    std::memcpy(instance.normal, glm::value_ptr(normalMatrix), sizeof instance.normal);
  }
  if (instances_.empty()) return;
  const size_t bytes = instances_.size() * sizeof(GlInstance);
  glBindBuffer(GL_ARRAY_BUFFER, resources_->InstanceBuffer());
  // Grows to at least double, so slowly rising counts do not reallocate every frame: with 1000
  // bytes held and 1100 needed it becomes 2000. Later cameras overwrite the buffer from the start,
  // which is fine because GL runs the earlier draws with the data they were issued with.
  if (bytes > instanceCapacity_) {
    instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
}

// Draws one blob shadow as a single instance of the shared unit quad, placed by the matrix at the
// given instance index. It sets its own state in full and does not rely on the last material.
void GlRenderSystem::DrawShadow(const CameraView& view, const DrawItem& item, size_t instance) {
  const GlMesh* gpu = resources_->MeshFor(shadowQuad_);
  if (!gpu) return;
  const BlobShadow& shadow = *item.shadow;
  const RenderSettings& settings = RenderSettings::Current();
  if (currentProgram_ != shadowProgram_.Id()) {
    UseProgram(shadowProgram_);
    SetFrameUniforms(shadowProgram_, view);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Shadows are tested against the scene but leave no depth, so overlapping ones blend instead of
  // hiding each other.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  SetColorUniform(shadowProgram_.Location(Uniform::Color), shadow.color);
  glUniform1f(shadowProgram_.Location(Uniform::Softness), std::clamp(shadow.softness, 0.0f, 1.0f));
  SetFogLine(shadowProgram_, settings.fog);
  // The plan's bend applies to every shadow, as SphereVisible assumed when it culled them.
  glUniform4f(shadowProgram_.Location(Uniform::Bend), plan_.bend.bendX, plan_.bend.bendY, plan_.bend.biasX,
              plan_.bend.biasY);
  glBindVertexArray(gpu->vao);
  glBindBuffer(GL_ARRAY_BUFFER, resources_->InstanceBuffer());
  GlResources::PointInstances(instance);
  glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr, 1);
}

// Expands every live particle of the camera's emitters into a quad in view space and uploads them
// all at once. The quads depend on the camera, so this runs again for each one. Every particle
// item adds a range, even an empty one, so DrawParticles can look ranges up by count.
void GlRenderSystem::BuildParticleQuads(const CameraView& view) {
  particleVertices_.clear();
  particleIndices_.clear();
  particleRanges_.clear();
  for (uint32_t i = view.firstItem; i < view.firstItem + view.itemCount; ++i) {
    const DrawItem& item = plan_.items[i];
    if (item.kind != DrawKind::Particles) continue;
    const engine::ParticleView particles = item.emitter->View();
    // World-space particles need only the view matrix; the others are first carried along by their
    // emitter's transform, if there is one.
    const engine::Matrix4 toView =
        particles.worldSpace || !particles.localToWorld ? view.view : view.view * *particles.localToWorld;
    IndexRange& range = particleRanges_.emplace_back();
    range.first = static_cast<uint32_t>(particleIndices_.size());
    for (const engine::Particle& particle : particles.particles) {
      // Camera-facing: the corners spread in view space's x and y around the particle's centre.
      const engine::Vector3 center(toView * engine::Vector4(particle.position, 1));
      const float half = particle.size * 0.5f;
      // Clamped before scaling, so a colour above 1 saturates at 255 instead of wrapping round in
      // the byte.
      const uint8_t color[4] = {static_cast<uint8_t>(engine::RoundToInt(engine::Clamp01(particle.color.r) * 255)),
                                static_cast<uint8_t>(engine::RoundToInt(engine::Clamp01(particle.color.g) * 255)),
                                static_cast<uint8_t>(engine::RoundToInt(engine::Clamp01(particle.color.b) * 255)),
                                static_cast<uint8_t>(engine::RoundToInt(engine::Clamp01(particle.color.a) * 255))};
      const auto base = static_cast<uint32_t>(particleVertices_.size());
      const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
      for (const auto& corner : corners) {
        ParticleVertex& v = particleVertices_.emplace_back();
        v.viewPosition[0] = center.x + corner[0] * half;
        v.viewPosition[1] = center.y + corner[1] * half;
        v.viewPosition[2] = center.z;
        v.uv[0] = corner[0] * 0.5f + 0.5f;
        v.uv[1] = corner[1] * 0.5f + 0.5f;
        std::memcpy(v.color, color, sizeof color);
      }
      // Two triangles share the corners 0 and 2. Indices are offset by the vertices already
      // present: the second particle has base 4 and gets 4, 5, 6, 4, 6, 7.
      for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) particleIndices_.push_back(base + index);
    }
    range.count = static_cast<uint32_t>(particleIndices_.size()) - range.first;
  }
  if (particleIndices_.empty()) return;
  // The vertex array must be bound before the index buffer is resized or filled, because
  // GL_ELEMENT_ARRAY_BUFFER refers to the buffer attached to the bound vertex array.
  glBindVertexArray(particleVao_);
  const size_t vertexBytes = particleVertices_.size() * sizeof(ParticleVertex);
  const size_t indexBytes = particleIndices_.size() * sizeof(uint32_t);
  glBindBuffer(GL_ARRAY_BUFFER, particleVertexBuffer_);
  if (vertexBytes > particleVertexCapacity_) {
    particleVertexCapacity_ = std::max(vertexBytes, particleVertexCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertexCapacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), particleVertices_.data());
  if (indexBytes > particleIndexCapacity_) {
    particleIndexCapacity_ = std::max(indexBytes, particleIndexCapacity_ * 2);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleIndexCapacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), particleIndices_.data());
  glBindVertexArray(0);
}

// Draws one emitter's part of the shared index buffer. The positions are already in view space, so
// no instance data is involved.
void GlRenderSystem::DrawParticles(const CameraView& view, const DrawItem& item, size_t range) {
  if (range >= particleRanges_.size() || particleRanges_[range].count == 0) return;
  const engine::ParticleEmitterSettings& emitterSettings = item.emitter->settings;
  const RenderSettings& settings = RenderSettings::Current();
  if (currentProgram_ != particleProgram_.Id()) {
    UseProgram(particleProgram_);
    SetFrameUniforms(particleProgram_, view);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  if (emitterSettings.additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  const Texture* texture = named_textures::Find(emitterSettings.texture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, resources_->TextureFor(texture));
  // Without a texture the shader is told to treat the quad as round, so an emitter whose texture
  // name finds nothing still draws.
  glUniform1f(particleProgram_.Location(Uniform::Round), texture ? 0.0f : 1.0f);
  glUniform1f(particleProgram_.Location(Uniform::Additive), emitterSettings.additive ? 1.0f : 0.0f);
  glUniform3f(particleProgram_.Location(Uniform::Fog), settings.fogStart, settings.fogEnd, settings.fog ? 1.0f : 0.0f);
  glUniform4f(particleProgram_.Location(Uniform::Bend), plan_.bend.bendX, plan_.bend.bendY, plan_.bend.biasX,
              plan_.bend.biasY);
  glBindVertexArray(particleVao_);
  // The last argument is a byte offset into the bound index buffer, not a pointer: a range
  // starting at index 12 begins at byte 48.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(particleRanges_[range].count), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(particleRanges_[range].first) * sizeof(uint32_t)));
}

// Draws one interface list over the finished scene, command by command in list order, since later
// commands blend over earlier ones. Both lists of a frame share the same buffers, the second
// overwriting the first after its draws were issued.
void GlRenderSystem::DrawInterface(const UiDrawList& list) {
  if (list.Empty()) return;
  const int width = sceneTarget_.width, height = sceneTarget_.height;
  // A list without a canvas size is taken to be in target pixels, which makes the scale 1 and
  // avoids dividing by zero.
  const float canvasWidth = list.CanvasWidth() > 0 ? list.CanvasWidth() : static_cast<float>(width);
  const float canvasHeight = list.CanvasHeight() > 0 ? list.CanvasHeight() : static_cast<float>(height);
  const float scaleX = width / canvasWidth, scaleY = height / canvasHeight;

  glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget_.framebuffer);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  UseProgram(uiProgram_);
  glUniform2f(uiProgram_.Location(Uniform::CanvasSize), canvasWidth, canvasHeight);
  glUniform1i(uiProgram_.Location(Uniform::MainTex), 0);

  glBindVertexArray(uiVao_);
  const size_t vertexBytes = list.Vertices().size() * sizeof(UiVertex);
  const size_t indexBytes = list.Indices().size() * sizeof(uint32_t);
  glBindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer_);
  if (vertexBytes > uiVertexCapacity_) {
    uiVertexCapacity_ = std::max(vertexBytes, uiVertexCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertexCapacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), list.Vertices().data());
  if (indexBytes > uiIndexCapacity_) {
    uiIndexCapacity_ = std::max(indexBytes, uiIndexCapacity_ * 2);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiIndexCapacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), list.Indices().data());

  glActiveTexture(GL_TEXTURE0);
  for (const UiDrawCommand& command : list.Commands()) {
    if (command.indexCount == 0) continue;
    if (command.hasClip) {
      // Clip edges are scaled to pixels and rounded outwards, so a partly covered pixel is not cut
      // off: at scale 1.5 a clip from 5 to 10 covers 7.5 to 15 and becomes 7 to 15.
      const int x0 = static_cast<int>(std::floor(command.clip.x * scaleX));
      const int y0 = static_cast<int>(std::floor(command.clip.y * scaleY));
      const int x1 = static_cast<int>(std::ceil((command.clip.x + command.clip.width) * scaleX));
      const int y1 = static_cast<int>(std::ceil((command.clip.y + command.clip.height) * scaleY));
      // An empty clip hides the whole command; glScissor would also reject a negative size with an
      // error.
      if (x1 <= x0 || y1 <= y0) continue;
      glScissor(x0, y0, x1 - x0, y1 - y0);
    } else {
      // The scissor test stays on for the whole list, so a command without a clip has to undo the
      // box of the one before it.
      glScissor(0, 0, width, height);
    }
    glBindTexture(GL_TEXTURE_2D, resources_->TextureFor(command.texture));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(command.firstIndex) * sizeof(uint32_t)));
  }
  glBindVertexArray(0);
}

// Copies a framebuffer into a CPU texture. Reading straight into memory makes the call wait until
// the GPU has finished drawing, unlike the buffered path in ReadForTap.
bool GlRenderSystem::ReadPixels(GLuint framebuffer, int width, int height, Texture& out) {
  if (out.Width() != width || out.Height() != height || out.Format() != TextureFormat::Rgba8)
    out.Resize(width, height, TextureFormat::Rgba8);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.MutablePixels());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL gives the bottom row first; pictures keep the top row first. The screen is opaque.
  uint8_t* pixels = out.MutablePixels();
  const size_t row = out.RowBytes();
  // Swaps rows from the outside in; with an odd height the middle row is already in place.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(pixels + y * row, pixels + (y + 1) * row, pixels + (height - 1 - y) * row);
  for (size_t i = 3; i < out.Pixels().size(); i += 4) pixels[i] = 255;
  out.MarkChanged();
  return glGetError() == GL_NO_ERROR;
}

// Hands over the frame read last time and, if the tap wants this one, starts its read. With the
// slots at 0 and 1, frame A goes into slot 0, and frame B first delivers slot 0 and then fills
// slot 1. The slot index moves on only when a read was started, so a declined frame still delivers
// the one before it.
void GlRenderSystem::ReadForTap(int width, int height) {
  // Last frame's read has had a whole frame to land: hand it over first.
  TapRead& previous = tapReads_[nextTapRead_ ^ 1];
  if (previous.pending) DeliverTapRead(previous);
  uint64_t tag = 0;
  if (!tap_ || !tap_->WantsFrame(tag)) return;
  TapRead& read = tapReads_[nextTapRead_];
  if (read.pending) DeliverTapRead(read);
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (!read.buffer) glGenBuffers(1, &read.buffer);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, read.buffer);
  // Storage is renewed only when the byte size changes, which happens when the output is resized.
  if (read.bytes != bytes) {
    glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_READ);
    read.bytes = bytes;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget_.framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // With a pack buffer bound, the null pointer means offset 0 in that buffer, and the call can
  // return before the pixels arrive.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  // The size and tag are kept with the slot, because the output may have another size by the time
  // the pixels are delivered.
  read.width = width;
  read.height = height;
  read.tag = tag;
  read.pending = true;
  nextTapRead_ ^= 1;
}

// Maps the buffer, which waits for the GPU if the read is not done yet, and lends the pixels to
// the tap. The pointer dies with the unmap, so the tap must copy what it wants to keep.
void GlRenderSystem::DeliverTapRead(TapRead& read) {
  // Cleared first, so a frame that cannot be mapped is dropped instead of tried again.
  read.pending = false;
  glBindBuffer(GL_PIXEL_PACK_BUFFER, read.buffer);
  const void* pixels = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(read.bytes), GL_MAP_READ_BIT);
  if (pixels && tap_) tap_->TakeFrame(static_cast<const uint8_t*>(pixels), read.width, read.height, read.tag);
  if (pixels) glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
}

// Delivers reads still waiting when no further frame will come to push them out.
void GlRenderSystem::FlushFrameTap() {
  // Oldest first, so the tap sees its frames in order.
  for (int i = 0; i < 2; ++i) {
    // The slot due to be written next holds the older read: with nextTapRead_ at 1 the order is
    // slot 1, then slot 0.
    TapRead& read = tapReads_[(nextTapRead_ + i) % 2];
    if (read.pending) DeliverTapRead(read);
  }
}

// Reads the last finished frame at the requested size. It takes the scene target rather than the
// window, whose back buffer has undefined contents after a swap. Fails before the first frame and
// for an empty size.
bool GlRenderSystem::CaptureScreen(int width, int height, Texture& out) {
  if (!drewFrame_ || width <= 0 || height <= 0) return false;
  if (width == sceneTarget_.width && height == sceneTarget_.height)
    return ReadPixels(sceneTarget_.framebuffer, width, height, out);
  // Scaled down on the GPU, so a small live picture costs a small read.
  resources_->SizedTarget(captureTarget_, width, height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, captureTarget_.framebuffer);
  // Width and height scale separately, so a size with another aspect ratio stretches the picture.
  glBlitFramebuffer(0, 0, sceneTarget_.width, sceneTarget_.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return ReadPixels(captureTarget_.framebuffer, width, height, out);
}

// The size comes from the GL target, and out is resized to fit it.
bool GlRenderSystem::ReadRenderTarget(const RenderTarget& target, Texture& out) {
  const GlTarget& gpu = resources_->TargetFor(target);
  return ReadPixels(gpu.framebuffer, gpu.width, gpu.height, out);
}

}  // namespace engine::render
