#include "platform/render/GlShaderSources.h"

namespace render::shader_source {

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

const char* const kWorldVertex =
    "precision highp float;\n"
    "layout(location = 0) in vec3 aPosition;\n"
    "layout(location = 1) in vec3 aNormal;\n"
    "layout(location = 2) in vec2 aUv;\n"
    "layout(location = 3) in vec4 aColor;\n"
    // Per instance: the model-view matrix's columns and the view-space normal matrix's columns.
    "layout(location = 4) in vec4 aModelView0;\n"
    "layout(location = 5) in vec4 aModelView1;\n"
    "layout(location = 6) in vec4 aModelView2;\n"
    "layout(location = 7) in vec4 aModelView3;\n"
    "layout(location = 8) in vec3 aNormal0;\n"
    "layout(location = 9) in vec3 aNormal1;\n"
    "layout(location = 10) in vec3 aNormal2;\n"
    "uniform mat4 uProjection;\n"
    PLIMBURY_BEND_GLSL
    "out vec3 vNormal;\n"
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "out float vDepth;\n"
    "void main() {\n"
    "  vec4 view = mat4(aModelView0, aModelView1, aModelView2, aModelView3) * vec4(aPosition, 1.0);\n"
    "  vDepth = -view.z;\n"
    "  gl_Position = uProjection * BendView(view);\n"
    "  vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;\n"
    "  vUv = aUv;\n"
    "  vColor = aColor;\n"
    "}\n";

const char* const kWorldFragment =
    "precision highp float;\n"
    "in vec3 vNormal;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "in float vDepth;\n"
    "uniform vec4 uColor;\n"
    "uniform sampler2D uMainTex;\n"
    "uniform float uLit;\n"
    "uniform float uAdditive;\n"
    "uniform vec3 uLightDirection;\n"
    "uniform vec3 uLightColor;\n"
    "uniform vec3 uAmbient;\n"
    PLIMBURY_FOG_GLSL
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  vec4 c = vColor * uColor * texture(uMainTex, vec2(vUv.x, 1.0 - vUv.y));\n"
    "  if (uLit > 0.5) {\n"
    "    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);\n"
    "    c.rgb *= uAmbient + uLightColor * diffuse;\n"
    "  }\n"
    "  float fog = FogAmount(vDepth);\n"
    // Additive light fades into the fog instead of taking its colour.
    "  c.rgb = uAdditive > 0.5 ? c.rgb * (1.0 - fog) : mix(c.rgb, uFogColor.rgb, fog);\n"
    "  fragColor = c;\n"
    "}\n";

const char* const kShadowFragment =
    "precision highp float;\n"
    "in vec3 vNormal;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "in float vDepth;\n"
    "uniform vec4 uColor;\n"
    "uniform float uSoftness;\n"
    PLIMBURY_FOG_GLSL
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  float r = length(vUv * 2.0 - 1.0);\n"
    "  float edge = 1.0 - smoothstep(1.0 - max(uSoftness, 0.001), 1.0, r);\n"
    "  float alpha = uColor.a * edge * (1.0 - FogAmount(vDepth));\n"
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
    "out vec2 vClip;\n"
    "void main() {\n"
    "  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));\n"
    "  vClip = corner * 2.0 - 1.0;\n"
    "  gl_Position = vec4(vClip, 1.0, 1.0);\n"
    "}\n";

const char* const kSkyFragment =
    "precision highp float;\n"
    "in vec2 vClip;\n"
    "uniform mat4 uInverseViewProjection;\n"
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
    "  vec4 far = uInverseViewProjection * vec4(vClip, 1.0, 1.0);\n"
    "  vec3 dir = normalize(far.xyz / far.w);\n"
    "  float up = dir.y;\n"
    "  vec3 c = up >= 0.0 ? mix(uHorizonColor.rgb, uTopColor.rgb, pow(up, 0.6))\n"
    "                     : mix(uHorizonColor.rgb, uBottomColor.rgb, pow(-up, 0.6));\n"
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

}  // namespace render::shader_source
