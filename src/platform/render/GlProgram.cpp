/*
 * Compiles a vertex and a fragment stage that share one header, links them and caches the location
 * of each uniform in the Uniform enum. Build does its work on a fresh program object and replaces
 * program_ only after a successful link, so a failed rebuild leaves the earlier program and its
 * locations usable. Creation, building and destruction need a current GL context.
 */
#include "platform/render/GlProgram.h"

#include <vector>

#include "platform/core/Log.h"

namespace engine::render {
namespace {

// Indexed by the Uniform enum, so the order must match it exactly; the assertion below checks only
// the number of names.
constexpr const char* kUniformNames[] = {
    "uProjection", "uBend", "uColor", "uMainTex", "uLit", "uAdditive",
    "uLightDirection", "uLightColor", "uAmbient", "uFog", "uFogLine", "uFogColor", "uSoftness", "uRound",
    "uInverseViewProjection", "uTopColor", "uHorizonColor", "uBottomColor", "uHasTexture", "uRotation",
    "uCanvasSize"};
static_assert(sizeof(kUniformNames) / sizeof(kUniformNames[0]) == static_cast<size_t>(Uniform::Count));

GLuint CompileStage(GLenum stage, const char* header, const char* body, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {header, body};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed byte, so log.data() is a valid empty string when the driver reports no
  // log.
  std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  error = std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* name, const char* header, const char* vertexBody, const char* fragmentBody) {
  error_.clear();
  const GLuint vertex = CompileStage(GL_VERTEX_SHADER, header, vertexBody, error_);
  const GLuint fragment = vertex ? CompileStage(GL_FRAGMENT_SHADER, header, fragmentBody, error_) : 0;
  if (!vertex || !fragment) {
    if (vertex) glDeleteShader(vertex);
    engine::Log::Errorf("Shader %s does not compile: %s", name, error_.c_str());
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Attached shaders are only marked here; GL frees them together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error_ = std::string("link: ") + log.data();
    engine::Log::Errorf("Shader %s does not link: %s", name, error_.c_str());
    glDeleteProgram(program);
    return false;
  }
  if (program_) glDeleteProgram(program_);
  program_ = program;
  // A uniform the program does not use gets -1, which glUniform calls silently ignore. That lets
  // callers set one common group of uniforms on different programs.
  for (int i = 0; i < static_cast<int>(Uniform::Count); ++i)
    locations_[i] = glGetUniformLocation(program_, kUniformNames[i]);
  return true;
}

}  // namespace engine::render
