/*
 * Carries the control bindings between the preferences store, where they are one text, and the
 * input service that uses them.
 */
#include "state/ControlBindings.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/store/PreferencesStore.h"

namespace game {

void LoadControlBindings(engine::Engine& engine) {
  auto* input = engine.GetSystem<engine::input::InputSystem>();
  if (!input) return;
  const std::string text = engine.Store().GetString(kControlsSaveKey, "");
  // Parsing starts from a full set of defaults. An empty text skips it, so a first start logs no
  // warning.
  engine::input::Bindings bindings = engine::input::Bindings::Defaults();
  if (!text.empty() && !engine::input::Bindings::Parse(text, bindings))
    engine::Log::Warning("the saved controls are damaged; the unreadable ones are back to their defaults");
  input->SetBindings(bindings);
}

void SaveControlBindings(engine::Engine& engine, const engine::input::Bindings& bindings) {
  if (auto* input = engine.GetSystem<engine::input::InputSystem>()) input->SetBindings(bindings);
  // Reached even without an input service, so the choice is still stored for the next load.
  engine::PreferencesStore& store = engine.Store();
  store.SetString(kControlsSaveKey, bindings.Serialize());
  store.Save();
}

}  // namespace game
