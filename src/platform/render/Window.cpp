/*
 * Owns the SDL window and its OpenGL context, and turns SDL events into window state. Open builds
 * both or undoes its work and returns null. After that PumpEvents feeds each event through
 * HandleEvent, which updates size, focus, placement and the close request before passing the event
 * to the sink. The windowed position and size are kept apart from the full-screen state, so that
 * leaving full screen or saving the placement has a normal window to return to.
 */
#include "platform/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "platform/core/CallbackGuard.h"
#include "platform/core/Engine.h"
#include "platform/core/LeakCheckLibraries.h"
#include "platform/core/Log.h"

namespace engine::render {

// Only looks for a non-empty DISPLAY or WAYLAND_DISPLAY; it does not try to connect, so Open can
// still fail afterwards.
bool DisplayAvailable() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (display && *display) || (wayland && *wayland);
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  KeepSystemLibrariesForLeakCheck();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    engine::Log::Errorf("Window: no video device (%s)", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<Window> window(new Window());
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int width = options.width > 0 ? options.width : 480, height = options.height > 0 ? options.height : 800;
  // A remembered spot is used only while its window's middle lies on a display (a monitor unplugged since).
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (options.x != WindowPlacement::kCentered && options.y != WindowPlacement::kCentered) {
    // The middle decides: a 480-wide window remembered at x = 1900 has its middle at 2140, which
    // is off a single 1920-wide display at the origin, so the window is centred instead.
    const SDL_Point middle{options.x + width / 2, options.y + height / 2};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
      SDL_Rect bounds;
      if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&middle, &bounds)) {
        x = options.x;
        y = options.y;
        break;
      }
    }
  }
  window->window_ = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
  if (!window->window_) {
    engine::Log::Errorf("Window: cannot open a window (%s)", SDL_GetError());
    // The destructor shuts video down only when window_ is set, so this path has to balance the
    // SDL_InitSubSystem call itself.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  window->glContext_ = SDL_GL_CreateContext(window->window_);
  if (!window->glContext_) {
    engine::Log::Errorf("Window: no OpenGL 3.3 core context (%s)", SDL_GetError());
    SDL_DestroyWindow(window->window_);
    // Cleared so that the destructor does not destroy the window and shut video down a second
    // time.
    window->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->window_, window->glContext_);
  // Set before KeepWindowedPlacement, which tests it. x and y may still be the SDL centring value
  // here; for a normal window the call below replaces them with the real position.
  window->fullscreen_ = options.fullscreen;
  window->windowed_ = {x, y, width, height, false};
  if (!options.fullscreen) window->KeepWindowedPlacement();
  // The swap interval belongs to the current context, as do the strings logged below, so both come
  // after SDL_GL_MakeCurrent.
  window->SetVSync(options.vsync);
  window->RefreshSize();
  engine::Log::Infof("Window: %dx%d, OpenGL %s (%s)", window->drawableWidth_, window->drawableHeight_,
                     reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                     reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return window;
}

Window::~Window() {
  // The context goes before the window it was made for.
  if (glContext_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext_));
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

// Size in screen coordinates, which on a high-density display can be smaller than the drawable
// size in pixels.
int Window::PointWidth() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return width;
}

int Window::PointHeight() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return height;
}

void Window::KeepWindowedPlacement() {
  // A full-screen or minimized window would overwrite the remembered size with one nobody chose.
  // The SDL flags are checked as well because they can differ from fullscreen_ while a switch is
  // under way.
  if (fullscreen_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED))) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

WindowPlacement Window::Placement() const {
  WindowPlacement placement = windowed_;
  placement.fullscreen = fullscreen_;
  return placement;
}

void Window::RefreshSize() {
  SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
}

void Window::SetFullscreen(bool fullscreen) {
  if (fullscreen) KeepWindowedPlacement();  // what to come back to
  // On failure fullscreen_ keeps its old value, so Placement still reports the state the window is
  // in.
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    engine::Log::Warningf("Window: full screen switch failed (%s)", SDL_GetError());
    return;
  }
  fullscreen_ = fullscreen;
  RefreshSize();
}

void Window::SetVSync(bool vsync) {
  // A failure is logged only when sync was asked for; failing to turn it off is silent.
  if (SDL_GL_SetSwapInterval(vsync ? 1 : 0) != 0 && vsync)
    engine::Log::Warningf("Window: vertical sync unavailable (%s)", SDL_GetError());
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

void Window::PumpEvents(engine::Engine* engine) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event, engine);
}

void Window::HandleEvent(const SDL_Event& event, engine::Engine* engine) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      // The engine may be null; the close is then recorded in closeRequested_ alone.
      if (engine) engine->RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          closeRequested_ = true;
          if (engine) engine->RequestQuit();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          // One resize can send both events; handling it twice just reads the same sizes again.
          RefreshSize();
          KeepWindowedPlacement();
          break;
        case SDL_WINDOWEVENT_MOVED:
          KeepWindowedPlacement();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focus_.Set(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focus_.Set(false);
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      // Key repeats are ignored, or holding F11 would keep flipping between full screen and
      // window.
      if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) SetFullscreen(!fullscreen_);
      break;
    default:
      break;
  }
  // The sink gets every event, including those handled above, and sees the window state already
  // updated.
  if (!sink_) return;
  engine::GuardedCall(engine::CallbackKind::WindowEvent, nullptr, "", [&] { sink_(event); });
}

}  // namespace engine::render
