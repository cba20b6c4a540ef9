/*
 * Helpers the boxes share for opening, closing, relabelling and the share button. They keep no
 * state and read the language and the recorder afresh on each call, so a caller has to call again
 * when either changes. Absent objects, labels and components are skipped.
 */
#include "ui/boxes/MessageBoxCalls.h"

#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "state/Modules.h"
#include "ui/widgets/ButtonStatus.h"
#include "ui/language/LanguageAssets.h"
#include "ui/pages/PageMainGame.h"

namespace game {

void OpenMessageBox(engine::GameObject* box) {
  if (!box) return;
  box->SetActive(true);
  if (auto* animator = box->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
}

void CloseMessageBox(engine::GameObject& box) {
  auto* animator = box.GetComponent<engine::Animator>();
  // A box inactive only through its parent plays no clip, so it is switched off directly;
  // otherwise it would show again together with the parent.
  if (animator && animator->Controller() && box.ActiveInHierarchy())
    animator->SetTrigger("TriClose");
  else
    box.SetActive(false);
}

void SetLangText(const engine::Ref<engine::ui::Text>& text, const LangText& value, FontFace face) {
  engine::ui::Text* label = text.Get();
  if (!label) return;
  const int language = Modules::indexLanguage;
  // Font and text are looked up by the same language index, so they change together.
  label->SetFont(face == FontFace::A ? LanguageAssets::FontA(language) : LanguageAssets::FontB(language));
  label->SetText(value[language]);
}

void ShowShareVideoButton(const engine::Ref<engine::GameObject>& button) {
  engine::GameObject* object = button.Get();
  if (!object) return;
  const PageMainGame* page = FindPageMainGame();
  const bool recorder = page && page->recorder.Usable();
  // Compared with the object's own flag, so repeated calls switch it only on a real change.
  if (object->ActiveSelf() != recorder) object->SetActive(recorder);
  if (!recorder) return;
  // hasVideo is a callback that may be unset, which counts as no video.
  const bool hasVideo = page->recorder.hasVideo && page->recorder.hasVideo();
  // A ButtonStatus takes precedence; the plain Button is set only when there is none.
  if (auto* status = object->GetComponent<ButtonStatus>()) {
    hasVideo ? status->Enable() : status->Disable();
  } else if (auto* press = object->GetComponent<engine::ui::Button>()) {
    press->SetInteractable(hasVideo);
  }
}

}  // namespace game
