#include "ui/boxes/BackKeyRouter.h"

#include <array>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/input/InputSystem.h"

namespace game {
namespace {

struct Entry {
  engine::Ref<const engine::GameObject> receiver;
  int64_t openedFrame = 0;
  uint64_t order = 0;  // larger: opened later
};

struct RouterState {
  std::array<Entry, BackKeyRouter::kMaxReceivers> entries;
  uint64_t nextOrder = 1;
  const engine::Engine* engine = nullptr;  // the engine whose frames the table counts
  int64_t usedFrame = -1;                  // the frame whose press a receiver took
};

RouterState& State() {
  static RouterState state;
  return state;
}

// The table belongs to one engine: a new one (a restart, maybe at the same address, its frames
// counted from 0 again) starts it afresh.
RouterState& StateFor(const engine::Engine& engine) {
  RouterState& state = State();
  if (state.engine != &engine || engine.Time().frameCount < state.usedFrame) {
    BackKeyRouter::Clear();
    state.engine = &engine;
  }
  return state;
}

Entry* EntryOf(RouterState& state, const engine::GameObject& receiver) {
  for (Entry& entry : state.entries)
    if (entry.receiver.Get() == &receiver) return &entry;
  return nullptr;
}

}  // namespace

void BackKeyRouter::Opened(const engine::GameObject& receiver) {
  engine::Engine* engine = engine::Engine::TryGet();
  if (!engine) return;
  RouterState& state = StateFor(*engine);
  Entry* slot = EntryOf(state, receiver);
  if (!slot)
    for (Entry& entry : state.entries)
      if (!entry.receiver) {
        slot = &entry;
        break;
      }
  if (!slot) {
    engine::Log::Warningf("the back key router is full; %s gets no back key", receiver.Path().c_str());
    return;
  }
  slot->receiver = &receiver;
  slot->openedFrame = engine->Time().frameCount;
  slot->order = state.nextOrder++;
}

void BackKeyRouter::Closed(const engine::GameObject& receiver) {
  engine::Engine* engine = engine::Engine::TryGet();
  if (!engine) return;
  if (Entry* entry = EntryOf(StateFor(*engine), receiver)) *entry = Entry{};
}

bool BackKeyRouter::TakeBackKey(const engine::GameObject& receiver) {
  engine::Engine* engine = engine::Engine::TryGet();
  if (!engine) return false;
  const engine::input::InputSystem* input = engine->GetSystem<engine::input::InputSystem>();
  if (!input || !input->BackKeyDown()) return false;
  RouterState& state = StateFor(*engine);
  const int64_t frame = engine->Time().frameCount;
  if (state.usedFrame == frame) return false;
  // The topmost shown receiver. One opened this frame keeps the press from those under it too: the
  // press belongs to whatever opened it, or to nobody.
  const Entry* top = nullptr;
  for (const Entry& entry : state.entries) {
    const engine::GameObject* object = entry.receiver.Get();
    if (!object || !object->ActiveInHierarchy()) continue;
    if (!top || entry.order > top->order) top = &entry;
  }
  if (!top || top->openedFrame >= frame || top->receiver.Get() != &receiver) return false;
  state.usedFrame = frame;
  return true;
}

void BackKeyRouter::Clear() {
  RouterState& state = State();
  for (Entry& entry : state.entries) entry = Entry{};
  state.nextOrder = 1;
  state.engine = nullptr;
  state.usedFrame = -1;
}

}  // namespace game
