#include "ui/boxes/UpdateCountTime.h"

#include <string>

#include "platform/core/Engine.h"

namespace game {

void UpdateCountTime::ShowValue() {
  if (engine::ui::Text* text = myText.Get()) text->SetText(std::to_string(timeBegin));
}

void UpdateCountTime::UpdateValueCount() {
  // Ended already (a cycle end in the frame the number goes): nothing more to count.
  if (timeBegin <= 0 || Owner().IsDestroyQueued()) return;
  --timeBegin;
  ShowValue();
  if (timeBegin > 0) return;
  engine::Engine& engine = engine::Engine::Get();
  engine.Time().timeScale = 1;
  if (engine::GameObject* box = parentMe.Get()) box->SetActive(false);
  engine.Destroy(&Owner());
}

}  // namespace game
