// Every shader body also compiles as GLSL ES 3.00, so a phone port needs no new shaders. Needs a
// display with an OpenGL ES 3.0 context (Mesa's software renderer has one); skipped otherwise.
#include <gtest/gtest.h>

#include <SDL.h>
#include <string>
#include <epoxy/gl.h>

#include "platform/render/GlProgram.h"
#include "platform/render/GlShaderSources.h"
#include "platform/render/Window.h"
#include "RenderTestScene.h"

namespace {

TEST(EsShaders, EveryProgramBuildsOnAnEs3Context) {
  if (!engine::render::DisplayAvailable() || !render_test::KeepVideoOpen())
    GTEST_SKIP() << "no display here (run under xvfb-run); skipped";
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("es", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  // The next window of this process asks for the desktop profile again.
  SDL_GL_ResetAttributes();
  if (!context) {
    if (window) SDL_DestroyWindow(window);
    GTEST_SKIP() << "no OpenGL ES 3.0 context here; skipped";
  }
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  ASSERT_NE(version, nullptr);
  EXPECT_NE(std::string(version).find("OpenGL ES"), std::string::npos) << version;
  {
    using namespace engine::render::shader_source;
    const struct {
      const char* name;
      const char* vertex;
      const char* fragment;
    } programs[] = {{"world", kWorldVertex, kWorldFragment},
                    {"world untextured", kWorldVertex, kWorldUntexturedFragment},
                    {"shadow", kWorldVertex, kShadowFragment},
                    {"particles", kParticleVertex, kParticleFragment}, {"sky", kSkyVertex, kSkyFragment},
                    {"interface", kUiVertex, kUiFragment}};
    for (const auto& p : programs) {
      engine::render::GlProgram program;
      EXPECT_TRUE(program.Build(p.name, EsHeader(), p.vertex, p.fragment)) << p.name << ": " << program.Error();
    }
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
}

}  // namespace
