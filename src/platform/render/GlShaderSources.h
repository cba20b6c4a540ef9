#pragma once
// The GLSL of every program, written in the subset shared by desktop GLSL 3.30 and GLSL ES 3.00:
// explicit attribute locations, one fragment output, texture(), precision statements (harmless on
// desktop). The version line is added when compiling, so the same bodies serve a phone port.
namespace engine::render::shader_source {

// "#version 330 core" on desktop, "#version 300 es" for ES.
const char* DesktopHeader();
const char* EsHeader();

extern const char* const kWorldVertex;     // meshes and blob shadows, instanced: model-view, bend, projection
extern const char* const kWorldFragment;   // lit, tinted vertex colour × texture, fog
extern const char* const kWorldUntexturedFragment;  // the same without a texture (most of our meshes)
extern const char* const kShadowFragment;  // soft round blob
extern const char* const kParticleVertex;  // view-space corners, bend, projection
extern const char* const kParticleFragment;
extern const char* const kSkyVertex;       // one full-screen triangle
extern const char* const kSkyFragment;     // gradient and turning panorama
extern const char* const kUiVertex;        // canvas pixels to clip space
extern const char* const kUiFragment;

}  // namespace engine::render::shader_source
