#pragma once
// The resources holder of the loading scene: hands the scene's sounds and source pool to the game
// state and shows the waiting word in the current language.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/RefVisitor.h"
#include "state/SoundClipNames.h"

namespace game {

class ListResourcesGame final : public engine::Component {
  ENGINE_COMPONENT(ListResourcesGame)
 public:
  // Sources for one-shot sounds; they sit on objects kept across scene loads.
  std::vector<engine::Ref<engine::AudioSource>> audioSource;
#define GAME_HOLDER_CLIP_FIELD(context, name) engine::AudioClipHandle name;
  GAME_SOUND_CLIPS(GAME_HOLDER_CLIP_FIELD, _)
#undef GAME_HOLDER_CLIP_FIELD

  // The waiting line under the loading bar; also given to a text widget on the same object.
  std::string textWaitAMoment;

  void Awake() override;
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(audioSource); }
};

}  // namespace game
