#pragma once
// The tab buttons of the menu pages: the face of the tab shown is lit, dark enough that its white
// label reads on it.
#include "platform/ui/Image.h"
#include "state/Modules.h"

namespace game {

inline constexpr engine::Color kPageTabOn{0.72f, 0.3f, 0.02f, 1};
inline constexpr engine::Color kPageTabOff{0.16f, 0.28f, 0.5f, 1};

inline void LightPageTab(const ObjectRef& button, bool lit) {
  if (auto* face = button ? button->GetComponent<engine::ui::Image>() : nullptr)
    face->SetColor(lit ? kPageTabOn : kPageTabOff);
}

}  // namespace game
