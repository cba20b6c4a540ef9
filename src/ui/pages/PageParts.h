#pragma once
// Small helpers the pages share: showing parts that may be missing, labels, the button sound, the hero.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "runner/hero/HeroController.h"
#include "state/Modules.h"

namespace game {

inline void PlayButtonSound() { Modules::PlayAudioClipFree(Modules::audioButton, false); }

inline void SetShown(const ObjectRef& object, bool shown) {
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

inline void SetLabel(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// The hero of the run, or null before the scene made one.
inline HeroController* MainHero() {
  return Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
}

}  // namespace game
