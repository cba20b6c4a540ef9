/*
 * Each frame works out whether the hero is riding, from the bone's children and the game state,
 * then switches the bone's boards and the carried board in opposition, so the carried one is
 * hidden whenever the others show.
 */
#include "runner/hero/CheckUseSkis.h"

#include "platform/render/MeshRenderer.h"
#include "runner/hero/HeroController.h"

namespace game {
namespace {

// The carried board takes the look of the hero's own board.
void MatchBoard(engine::GameObject& carried, const engine::GameObject* board) {
  const auto* source = board ? board->GetComponent<engine::render::MeshRenderer>() : nullptr;
  auto* shown = carried.GetComponent<engine::render::MeshRenderer>();
  if (!source || !shown || shown->mesh == source->mesh) return;
  shown->mesh = source->mesh;
  shown->material = source->material;
}

}  // namespace

void CheckUseSkis::LateUpdate() {
  const HeroController* hero = Owner().GetComponent<HeroController>();
  engine::GameObject* bone = boneControllSkis.Get();
  const bool boardOnBone = bone && bone->ChildCount() > 0;
  // Without a board on the bone nothing counts as ridden, even with useSkis set, so the carried
  // board can stay visible until the ridden one is attached.
  const bool riding = boardOnBone && (Modules::useSkis || (hero && hero->IsShowMenu()));
  if (boardOnBone)
    for (size_t i = 0; i < bone->ChildCount(); ++i) {
      engine::GameObject* board = bone->GetChild(i);
      if (board->ActiveSelf() != riding) board->SetActive(riding);
    }

  engine::GameObject* carried = meshShowSkis.Get();
  if (!carried) return;
  const bool show = !riding && Modules::totalSkis > 0;
  if (show && hero) MatchBoard(*carried, hero->mySkis.Get());
  if (carried->ActiveSelf() != show) carried->SetActive(show);
}

}  // namespace game
