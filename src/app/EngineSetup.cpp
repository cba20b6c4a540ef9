#include "app/EngineSetup.h"
#include "platform/sdk/WebmRecorder.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/net/WebSystem.h"
#include "platform/net/rooms/RoomsSystem.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/NamedTextures.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/ui/UiSystem.h"
#include "state/GameLayers.h"

namespace game::app {

namespace {

engine::render::WindowOptions WindowFor(const EngineSetupOptions& options) {
  engine::render::WindowOptions window;
  if (options.windowWidth > 0 && options.windowHeight > 0) {
    window.width = options.windowWidth;
    window.height = options.windowHeight;
  }
  window.x = options.windowX;
  window.y = options.windowY;
  window.fullscreen = options.fullscreen;
  return window;
}

}  // namespace

bool AddEngineSystems(engine::Engine& engine, const EngineSetupOptions& options) {
  // The layer names the content and the physics agree on, registered before anything is built.
  game::RegisterGameLayers(engine);

  // Within each phase of the frame the systems run in the order they are added here. The renderer
  // comes first: its input phase pumps the window's events into the input layer.
  std::unique_ptr<engine::render::RenderSystem> created = engine::render::CreateRenderSystem(options.headless, WindowFor(options));
  if (!created) return false;
  engine::render::RenderSystem* renderer = engine.AddSystem(std::move(created));
  renderer->SetTargetFrameRate(60);
  renderer->SetVSync(false);

  const int width = engine.GetDevice().ScreenWidth();
  const int height = engine.GetDevice().ScreenHeight();
  auto* input = engine.AddSystem(std::make_unique<engine::input::InputSystem>(width, height));
  if (engine::render::Window* window = renderer->GetWindow()) {
    window->SetEventSink(input->SdlSink());
    // The canvas is laid out in drawable pixels (crisp on a high-density screen); the mouse gives points.
    input->SetScreenSize(window->DrawableWidth(), window->DrawableHeight());
    if (window->PointWidth() > 0 && window->PointHeight() > 0)
      input->SetPointerScale(static_cast<float>(window->DrawableWidth()) / static_cast<float>(window->PointWidth()),
                             static_cast<float>(window->DrawableHeight()) / static_cast<float>(window->PointHeight()));
  }
  // input.mappings: a file of extra controller mappings in SDL's format, for pads SDL does not know.
  if (options.gamepads) input->EnableGamepads(engine.GetSettings().Get("input.mappings"));
  auto* interface = engine.AddSystem(std::make_unique<engine::ui::UiSystem>(width, height));
  renderer->SetUiDrawList(&interface->DrawList());

  engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
  engine.AddSystem(std::make_unique<engine::AnimationSystem>());
  engine.AddSystem(std::make_unique<engine::ParticleSystem>());
  // Web answers are handed to the game in the input phase, on the main thread.
  engine.AddSystem(std::make_unique<engine::net::WebSystem>());
  // So are the rooms service's notices; its socket thread starts with the first connect.
  engine.AddSystem(std::make_unique<engine::net::RoomsSystem>());
  auto* audio = engine.AddSystem(std::make_unique<engine::AudioSystem>(
      options.headless ? engine::AudioMode::Null : engine::AudioMode::Real, engine.GetSettings().Get("audio.device")));
  // The game goes quiet while its window is in the background.
  if (engine::render::Window* window = renderer->GetWindow())
    window->Focus().AddListener([audio](bool hasFocus) { audio->SetPaused(!hasFocus); });
  // Recording reads the window's frames: only windowed sessions have it.
  if (!options.headless && !options.recordingsFolder.empty())
    engine.AddSystem(std::make_unique<engine::sdk::WebmRecorder>(options.recordingsFolder));
  return true;
}

void ResetEngineGlobals() {
  engine::render::RenderSettings::Reset();
  engine::render::named_textures::Clear();
}

}  // namespace game::app
