#pragma once
// The opponent loader: at every run reset it fetches the scores the player is about to beat and
// leaves them in fbNameEnemy / fbHighScore / fbAvatarEnemy (best first; the in-run display takes
// them from the end). With countryEnemy 1 they come from the country board after an acknowledged
// score post, otherwise from the friends' scores of the social network controller.
//
// Each reset starts a new generation: a board answer that arrives after a later reset belongs to a
// run that is gone and is dropped.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "online/BoardRows.h"

namespace game {

class LoadListEnemy : public engine::Component {
  ENGINE_COMPONENT(LoadListEnemy)
 public:
  static void BindMethods(engine::MethodTable& table);

  // The loader of the main scene, or null.
  static LoadListEnemy* Instance();

  void Awake() override;
  void OnDestroy() override;

  // Called by the run reset.
  void CallStart();
  // Scheduled steps: each checks its condition and tries again after 1 s until it holds.
  void PostScoreWorld();
  void PostScoreFBNew();
  void GetScoreFBNew();

  // The opponents of a country board answer for the generation it was asked for.
  void ApplyCountryBoard(const BoardAnswer& answer, uint64_t askedGeneration);

  bool statusPost = false;
  uint64_t Generation() const { return generation_; }

 private:
  uint64_t generation_ = 0;
};

}  // namespace game
