#pragma once
// A linked GLSL program and the locations of the uniforms our shaders use, looked up once.
#include <epoxy/gl.h>

#include <array>
#include <string>

namespace engine::render {

enum class Uniform : int {
  Projection, Bend, Color, MainTex, Lit, Additive, LightDirection, LightColor, Ambient,
  Fog, FogLine, FogColor, Softness, Round, InverseViewProjection, TopColor, HorizonColor, BottomColor, HasTexture, Rotation,
  CanvasSize, Count
};

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles header + body for both stages and links; false (with the compiler's log) on failure.
  bool Build(const char* name, const char* header, const char* vertexBody, const char* fragmentBody);
  GLuint Id() const { return program_; }
  GLint Location(Uniform uniform) const { return locations_[static_cast<int>(uniform)]; }
  const std::string& Error() const { return error_; }

 private:
  GLuint program_ = 0;
  std::array<GLint, static_cast<int>(Uniform::Count)> locations_{};
  std::string error_;
};

}  // namespace engine::render
