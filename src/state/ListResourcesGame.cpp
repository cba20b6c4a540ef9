#include "state/ListResourcesGame.h"

#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"

namespace game {

void ListResourcesGame::Awake() {
  // Icons, fonts and the mission and challenge records are handed over by their own subsystems.
  Modules::audioSource = engine::AudioSourcePool(audioSource);
#define GAME_COPY_CLIP(context, name) Modules::name = name;
  GAME_SOUND_CLIPS(GAME_COPY_CLIP, _)
#undef GAME_COPY_CLIP
  textWaitAMoment = AllLanguages::menuWaitMoment[Modules::indexLanguage];
  if (auto* label = Owner().GetComponent<engine::ui::Text>()) label->SetText(textWaitAMoment);
}

}  // namespace game
