#include "runner/hero/CheckUseSkis.h"

namespace game {

void CheckUseSkis::FixedUpdate() {
  engine::GameObject* carried = meshShowSkis.Get();
  if (!carried) return;
  const engine::GameObject* bone = boneControllSkis.Get();
  const bool riding = bone && bone->ChildCount() > 0;
  const bool show = !riding && Modules::totalSkis > 0;
  if (carried->ActiveSelf() != show) carried->SetActive(show);
}

}  // namespace game
