#include "platform/render/FocusState.h"

#include "platform/core/CallbackGuard.h"
#include "platform/core/Log.h"

namespace engine::render {

int FocusState::AddListener(Listener listener) {
  const int id = nextId_++;
  listeners_.push_back({id, std::move(listener)});
  return id;
}

void FocusState::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
}

void FocusState::Set(bool hasFocus) {
  if (hasFocus == hasFocus_) return;
  hasFocus_ = hasFocus;
  // A listener may add or remove listeners; walk a copy (focus changes are rare).
  const std::vector<Entry> snapshot = listeners_;
  for (const Entry& entry : snapshot) {
    engine::GuardedCall(engine::CallbackKind::FocusListener, nullptr, "", [&] {
      if (entry.listener) entry.listener(hasFocus);
    });
  }
}

}  // namespace engine::render
