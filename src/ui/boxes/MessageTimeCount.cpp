#include "ui/boxes/MessageTimeCount.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "state/AllLanguages.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/boxes/MessageBoxCalls.h"
#include "ui/boxes/UpdateCountTime.h"

namespace game {

void MessageTimeCount::StartCount() {
  SetLangText(textStartIn, AllLanguages::playStartIn);
  if (number_ && !number_->IsDestroyQueued()) return;
  engine::GameObject* shape = effectTimeShow.Get();
  if (!shape) {
    engine::Log::Warningf("the count-down box %s has no number template; the run resumes at once",
                          Owner().Path().c_str());
    engine::Engine::Get().Time().timeScale = 1;
    Owner().SetActive(false);
    return;
  }
  engine::GameObject* number = engine::Engine::Get().Instantiate(*shape, &Owner(), false);
  number->SetActive(true);
  // A widget keeps its place as an anchored position; anything else by its transform.
  if (auto* rect = number->GetComponent<engine::ui::RectTransform>())
    rect->SetAnchoredPosition({pointShow.x, pointShow.y});
  else
    number->GetTransform().SetLocalPosition(pointShow);
  number_ = number;
  auto* counter = number->GetComponent<UpdateCountTime>();
  if (!counter) {
    engine::Log::Warningf("the count-down number %s has no UpdateCountTime", number->Path().c_str());
    return;
  }
  counter->parentMe = &Owner();
  counter->timeBegin = numberBegin;
  counter->ShowValue();
}

// No back key while counting: the box, on top, keeps the press from the pause box under it.
void MessageTimeCount::OnEnable() { BackKeyRouter::Opened(Owner()); }

void MessageTimeCount::OnDisable() {
  BackKeyRouter::Closed(Owner());
  // Hidden from outside mid-count: the number must not wake with the box at the next pause.
  if (engine::GameObject* number = number_.Get(); number && !number->IsDestroyQueued())
    engine::Engine::Get().Destroy(number);
  number_ = nullptr;
}

}  // namespace game
