#pragma once
// The game's window: an SDL window with an OpenGL 3.3 core context. PumpEvents reads the SDL event
// queue once a frame: closing asks the engine to quit, F11 toggles full screen, resizes and focus
// changes are kept, and every event also goes to the sink (the input layer).
#include <functional>
#include <memory>
#include <string>

#include "platform/render/FocusState.h"

struct SDL_Window;
union SDL_Event;
namespace engine {
class Engine;
}

namespace engine::render {

// Where the window sits on the desktop and how big it is when not full screen, in screen points.
struct WindowPlacement {
  static constexpr int kCentered = -1000000;
  int x = kCentered, y = kCentered;
  int width = 480, height = 800;
  bool fullscreen = false;
};

struct WindowOptions {
  std::string title = "Plimbury";
  int x = WindowPlacement::kCentered, y = WindowPlacement::kCentered;  // a spot on no display: centred
  int width = 480;  // portrait by default, the reference size of the interface
  int height = 800;
  bool resizable = true;
  bool fullscreen = false;
  bool vsync = false;         // the game paces itself to targetFrameRate instead
  int targetFrameRate = 60;
  bool hidden = false;        // for offscreen tests
};

class Window {
 public:
  // Null (with a log line) when there is no display or no OpenGL 3.3 core context.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  using EventSink = std::function<void(const SDL_Event&)>;
  void SetEventSink(EventSink sink) { sink_ = std::move(sink); }
  // Reads every pending event. Quit requests go to the engine (may be null in tests).
  void PumpEvents(engine::Engine* engine);
  // Handles one event as PumpEvents would (tests push synthetic events through this).
  void HandleEvent(const SDL_Event& event, engine::Engine* engine);

  bool HasFocus() const { return focus_.HasFocus(); }
  FocusState& Focus() { return focus_; }

  // Size in pixels of what is drawn (may differ from the window size on high-density screens).
  int DrawableWidth() const { return drawableWidth_; }
  int DrawableHeight() const { return drawableHeight_; }
  bool IsFullscreen() const { return fullscreen_; }
  // The size in screen points (the drawable size divided by the screen's pixel density).
  int PointWidth() const;
  int PointHeight() const;
  // The place and size to open at next time: the last ones it had outside full screen.
  WindowPlacement Placement() const;
  void SetFullscreen(bool fullscreen);
  void SetVSync(bool vsync);
  void Swap();

  // Reads the drawable size again (events bring it too; this catches a size change between them).
  void RefreshSize();
  SDL_Window* Handle() const { return window_; }
  bool CloseRequested() const { return closeRequested_; }

 private:
  Window() = default;

  SDL_Window* window_ = nullptr;
  void* glContext_ = nullptr;
  EventSink sink_;
  FocusState focus_;
  int drawableWidth_ = 0, drawableHeight_ = 0;
  bool fullscreen_ = false;
  bool closeRequested_ = false;
  WindowPlacement windowed_;  // kept while not full screen
  void KeepWindowedPlacement();
};

// True when a display can be opened here (tests skip their window checks otherwise).
bool DisplayAvailable();

}  // namespace engine::render
