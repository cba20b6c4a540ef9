#include "platform/render/GlShaderSources.h"

namespace engine::render::shader_source {

const char* DesktopHeader() { return "#version 330 core\n"; }
const char* EsHeader() { return "#version 300 es\n"; }

// The bend moves view-space points by the square of their depth past the bias (see WorldBend.h).
#define PLIMBURY_BEND_GLSL                                      \
  "uniform vec4 uBend; // bend x, bend y, bias x, bias y\n"     \
  "vec4 BendView(vec4 p) {\n"                                   \
  "  float d = -p.z;\n"                                         \
  "  float dx = max(0.0, d - uBend.z);\n"                       \
  "  float dy = max(0.0, d - uBend.w);\n"                       \
  "  p.x += uBend.x * dx * dx;\n"                               \
  "  p.y += uBend.y * dy * dy;\n"                               \
  "  return p;\n"                                               \
  "}\n"

// Linear fog by depth; uFog = (start, end, on). A closed range is a wall at the end distance.
#define PLIMBURY_FOG_GLSL                                                  \
  "uniform vec3 uFog;\n"                                                   \
  "uniform vec4 uFogColor;\n"                                              \
  "float FogAmount(float depth) {\n"                                       \
  "  float range = uFog.y - uFog.x;\n"                                     \
  "  float f = range > 0.000001 ? clamp((depth - uFog.x) / range, 0.0, 1.0)\n" \
  "                             : step(uFog.y, depth);\n"                  \
  "  return f * uFog.z;\n"                                                 \
  "}\n"

// Light and fog are worked out per vertex: our meshes are flat-shaded, so a face's normal is the
// same at its corners, and the fog factor is linear in depth, so interpolating it unclamped and
// clamping per fragment gives the per-fragment result. Software rasterisers spend most of a frame
// in the fragment shaders, so these stay a multiply and a mix.
const char* const kWorldVertex =
    "precision highp float;\n"
    "layout(location = 0) in vec3 aPosition;\n"
    "layout(location = 1) in vec3 aNormal;\n"
    "layout(location = 2) in vec2 aUv;\n"
    "layout(location = 3) in vec4 aColor;\n"
    // Per instance: the model-view matrix's top three rows (it is affine, so the fourth is known)
    // and the view-space normal matrix's columns.
    "layout(location = 4) in vec4 aModelViewRow0;\n"
    "layout(location = 5) in vec4 aModelViewRow1;\n"
    "layout(location = 6) in vec4 aModelViewRow2;\n"
    "layout(location = 7) in vec3 aNormal0;\n"
    "layout(location = 8) in vec3 aNormal1;\n"
    "layout(location = 9) in vec3 aNormal2;\n"
    "uniform mat4 uProjection;\n"
    "uniform vec4 uColor;\n"
    "uniform float uLit;\n"
    "uniform vec3 uLightDirection;\n"  // view space, as the normals
    "uniform vec3 uLightColor;\n"
    "uniform vec3 uAmbient;\n"
    // Fog as a line in depth, worked out once per batch: vFog = depth * x + y.
    "uniform vec2 uFogLine;\n"
    PLIMBURY_BEND_GLSL
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "out float vFog;\n"  // unclamped: clamp(vFog, 0, 1) is the fog amount
    "void main() {\n"
    "  vec4 p = vec4(aPosition, 1.0);\n"
    "  vec4 view = vec4(dot(aModelViewRow0, p), dot(aModelViewRow1, p), dot(aModelViewRow2, p), 1.0);\n"
    "  gl_Position = uProjection * BendView(view);\n"
    "  vec3 light = vec3(1.0);\n"
    "  if (uLit > 0.5) {\n"
    "    vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);\n"
    "    light = uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0);\n"
    "  }\n"
    "  vColor = aColor * uColor * vec4(light, 1.0);\n"
    "  vUv = vec2(aUv.x, 1.0 - aUv.y);\n"
    "  vFog = -view.z * uFogLine.x + uFogLine.y;\n"
    "}\n";

// Additive light fades into the fog (towards black) instead of taking its colour.
#define PLIMBURY_WORLD_FOG_GLSL                                                   \
  "  vec3 fogTarget = uFogColor.rgb * (1.0 - uAdditive);\n"                      \
  "  fragColor = vec4(mix(c.rgb, fogTarget, clamp(vFog, 0.0, 1.0)), c.a);\n"

const char* const kWorldFragment =
    "precision highp float;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "in float vFog;\n"
    "uniform sampler2D uMainTex;\n"
    "uniform float uAdditive;\n"
    "uniform vec4 uFogColor;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  vec4 c = vColor * texture(uMainTex, vUv);\n"
    PLIMBURY_WORLD_FOG_GLSL
    "}\n";

const char* const kWorldUntexturedFragment =
    "precision highp float;\n"
    "in vec4 vColor;\n"
    "in float vFog;\n"
    "uniform float uAdditive;\n"
    "uniform vec4 uFogColor;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  vec4 c = vColor;\n"
    PLIMBURY_WORLD_FOG_GLSL
    "}\n";

const char* const kShadowFragment =
    "precision highp float;\n"
    "in vec2 vUv;\n"
    "in float vFog;\n"
    "uniform vec4 uColor;\n"
    "uniform float uSoftness;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  float r = length(vUv * 2.0 - 1.0);\n"
    "  float edge = 1.0 - smoothstep(1.0 - max(uSoftness, 0.001), 1.0, r);\n"
    "  float alpha = uColor.a * edge * (1.0 - clamp(vFog, 0.0, 1.0));\n"
    "  fragColor = vec4(uColor.rgb, alpha);\n"
    "}\n";

const char* const kParticleVertex =
    "precision highp float;\n"
    "layout(location = 0) in vec3 aViewPosition;\n"
    "layout(location = 1) in vec2 aUv;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "uniform mat4 uProjection;\n"
    PLIMBURY_BEND_GLSL
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "out float vDepth;\n"
    "void main() {\n"
    "  vec4 view = vec4(aViewPosition, 1.0);\n"
    "  vDepth = -view.z;\n"
    "  gl_Position = uProjection * BendView(view);\n"
    "  vUv = aUv;\n"
    "  vColor = aColor;\n"
    "}\n";

const char* const kParticleFragment =
    "precision highp float;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "in float vDepth;\n"
    "uniform sampler2D uMainTex;\n"
    "uniform float uRound;\n"
    "uniform float uAdditive;\n"
    PLIMBURY_FOG_GLSL
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  vec4 c = vColor * texture(uMainTex, vec2(vUv.x, 1.0 - vUv.y));\n"
    // Without a texture a particle is a soft disc rather than a square.
    "  if (uRound > 0.5) c.a *= 1.0 - smoothstep(0.6, 1.0, length(vUv * 2.0 - 1.0));\n"
    "  float fog = FogAmount(vDepth);\n"
    "  c.rgb = uAdditive > 0.5 ? c.rgb * (1.0 - fog) : mix(c.rgb, uFogColor.rgb, fog);\n"
    "  fragColor = c;\n"
    "}\n";

const char* const kSkyVertex =
    "precision highp float;\n"
    "uniform mat4 uInverseViewProjection;\n"
    // The far point is linear in the clip position, so it is found per corner, not per pixel.
    "out vec4 vFar;\n"
    "void main() {\n"
    "  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));\n"
    "  vec2 clip = corner * 2.0 - 1.0;\n"
    "  vFar = uInverseViewProjection * vec4(clip, 1.0, 1.0);\n"
    "  gl_Position = vec4(clip, 1.0, 1.0);\n"
    "}\n";

const char* const kSkyFragment =
    "precision highp float;\n"
    "in vec4 vFar;\n"
    "uniform vec4 uTopColor;\n"
    "uniform vec4 uHorizonColor;\n"
    "uniform vec4 uBottomColor;\n"
    "uniform vec4 uColor;\n"
    "uniform sampler2D uMainTex;\n"
    "uniform float uHasTexture;\n"
    "uniform float uRotation;\n"
    "out vec4 fragColor;\n"
    "const float kPi = 3.14159265;\n"
    "void main() {\n"
    "  vec3 dir = normalize(vFar.xyz / vFar.w);\n"
    "  float up = dir.y;\n"
    "  vec3 c = mix(uHorizonColor.rgb, up >= 0.0 ? uTopColor.rgb : uBottomColor.rgb, pow(abs(up), 0.6));\n"
    "  if (uHasTexture > 0.5) {\n"
    "    float azimuth = atan(dir.x, dir.z) + radians(uRotation);\n"
    "    vec2 uv = vec2(fract(azimuth / (2.0 * kPi) + 0.5), asin(clamp(up, -1.0, 1.0)) / kPi + 0.5);\n"
    "    vec4 t = texture(uMainTex, vec2(uv.x, 1.0 - uv.y)) * uColor;\n"
    "    c = mix(c, t.rgb, t.a);\n"
    "  }\n"
    "  fragColor = vec4(c, 1.0);\n"
    "}\n";

const char* const kUiVertex =
    "precision highp float;\n"
    "layout(location = 0) in vec2 aPosition;\n"
    "layout(location = 1) in vec2 aUv;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "uniform vec2 uCanvasSize;\n"
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "void main() {\n"
    "  gl_Position = vec4(aPosition / uCanvasSize * 2.0 - 1.0, 0.0, 1.0);\n"
    "  vUv = aUv;\n"
    "  vColor = aColor;\n"
    "}\n";

const char* const kUiFragment =
    "precision highp float;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "uniform sampler2D uMainTex;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  fragColor = vColor * texture(uMainTex, vec2(vUv.x, 1.0 - vUv.y));\n"
    "}\n";

#undef PLIMBURY_BEND_GLSL
#undef PLIMBURY_FOG_GLSL
#undef PLIMBURY_WORLD_FOG_GLSL

}  // namespace engine::render::shader_source
