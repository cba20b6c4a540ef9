/*
 * Takes the goal box between no goal, a goal on offer and an accepted one. StartShowMessage arms
 * and shows the accepted string, or starts Fetch, whose answer TakeAnswer refuses or stores as the
 * offer; AcceptOffered copies the offer to the accepted slot, saves it and arms it. Goal strings
 * and flags are reached through the virtual accessors, while the fetch counter and state belong to
 * the dialog. The button's role is held in its caption alone, so a change of role goes through
 * SetButton.
 */
#include "goals/GoalDialog.h"

#include <cstring>

#include "platform/core/Log.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/WaitRequest.h"
#include "platform/net/WebSystem.h"
#include "state/AllLanguages.h"
#include "state/RunStats.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/boxes/MessageBoxCalls.h"

namespace game {
namespace {

constexpr float kFallbackStep = 0.1f;

void Show(engine::GameObject* object, bool shown) {
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

void ShowLabel(const engine::Ref<engine::ui::Text>& text, bool shown) {
  if (text) Show(&text->Owner(), shown);
}

// The button's role is read from its caption: any language's Cancel word means Cancel.
bool IsCancelCaption(const std::string& caption) {
  for (const char* word : AllLanguages::menuCancel.Texts())
    if (caption == word) return true;
  return false;
}

}  // namespace

void GoalDialog::VisitRefs(engine::RefVisitor& v) {
  v(messageBox, parentContent, imageButApplyCancel, textApplyCancel, textTitle, textInfo, textNote, textNoContent);
}

void GoalDialog::StartShowMessage(bool updateLanguages) {
  if (updateLanguages) UpdateLanguage();
  // Starts from the empty look, so the no-goal label shows until a fetch brings something.
  HandleFailLoad();
  // A stored goal is read before it is shown; one that does not read is dropped by the arming.
  if (!Use().empty()) Arm();
  // Asked again because Arm clears a stored string that does not read; the box then fetches as if
  // nothing had been accepted.
  if (Use().empty()) {
    StartFetch();
    return;
  }
  // Left on, auto-accept would take the answer to the fetch after a Cancel without asking.
  AutoGet() = false;
  // A fetch still under way belongs to a goal that is no longer wanted.
  if (fetching_) {
    StopRoutine(fetchRoutine_);
    fetching_ = false;
  }
  ShowGoal(Use(), true);
}

void GoalDialog::UpdateLanguage() {
  const Texts texts = LabelTexts();
  SetLangText(textTitle, *texts.title);
  SetLangText(textNoContent, *texts.noContent);
  SetLangText(textInfo, *texts.info, FontFace::B);
  SetLangText(textNote, *texts.note, FontFace::B);
  // The caption keeps its role in the new language.
  const bool cancel = textApplyCancel && IsCancelCaption(std::string(textApplyCancel->GetText()));
  SetButton(cancel);
}

void GoalDialog::HandleFailLoad() {
  SetButton(false);
  Show(parentContent.Get(), false);
  ShowLabel(textNoContent, true);
}

void GoalDialog::SetButton(bool cancel) {
  SetLangText(textApplyCancel, cancel ? AllLanguages::menuCancel : AllLanguages::menuApply);
  if (imageButApplyCancel) imageButApplyCancel->SetColor(cancel ? colorCancel : colorApply);
}

void GoalDialog::ShowGoal(const std::string& text, bool accepted) {
  ShowLabel(textNoContent, false);
  Show(parentContent.Get(), true);
  SetValueContent(text);
  SetButton(accepted);
}

void GoalDialog::StartFetch() {
  if (fetching_) StopRoutine(fetchRoutine_);
  fetching_ = true;
  // The number is raised before the routine starts, so Fetch can tell whether it is still the
  // latest. The run count is taken now and compared again once the request has ended.
  fetchRoutine_ = StartRoutine(Fetch(++fetchCount_, Stats().runs));
}

engine::Routine GoalDialog::Fetch(int fetch, int runs) {
  engine::net::WebForm form;
  form.AddField("table", Table());
  engine::net::WebRequestHandle request = engine::net::PostForm(Link(), form);
  // A step of zero or less would not raise the waited time, so the limit in the loop would have no
  // effect.
  const float step = requestTime > 0 ? requestTime : kFallbackStep;
  float waited = 0;
  while (!request->Done() && waited < maxTime) {
    waited += step;
    co_await engine::WaitRealSeconds{step};
  }
  co_await engine::net::WaitRequest{request};
  // A newer fetch stops this routine; a run that began meanwhile keeps its goal as it was armed.
  if (fetch != fetchCount_) co_return;
  // Cleared ahead of the exits below, so a dropped or failed answer does not leave the dialog
  // marked as fetching.
  fetching_ = false;
  if (Stats().runs != runs) {
    engine::Log::Infof("the %s fetched before the run is dropped; the run keeps its goal", What());
    co_return;
  }
  if (!request->Succeeded()) {
    engine::Log::Warningf("no %s today: %s", What(), request->Error().c_str());
    HandleFailLoad();
    co_return;
  }
  TakeAnswer(request->Body());
}

void GoalDialog::TakeAnswer(const std::string& body) {
  std::string problem;
  if (body == "null" || body.empty()) {
    engine::Log::Infof("the score server has no %s today", What());
  } else if (!Readable(body, problem)) {
    engine::Log::Warningf("the score server's %s is refused: %s", What(), problem.c_str());
  } else if (!NewDay() && body == Old()) {
    engine::Log::Infof("the score server's %s was completed today; it is not offered again before tomorrow", What());
  } else {
    // Stored only after the checks above, so a refused answer leaves the earlier offer in its
    // slot.
    Offered() = body;
    ShowGoal(body, false);
    if (AutoGet()) AcceptOffered();
    return;
  }
  HandleFailLoad();
}

void GoalDialog::AcceptOffered() {
  SetButton(true);
  // Copied before Arm, which reads the accepted slot and not the offer.
  Use() = Offered();
  SaveUse();
  Arm();
  AutoGet() = false;
}

void GoalDialog::ButtonApplyCancelClick() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (textApplyCancel && IsCancelCaption(std::string(textApplyCancel->GetText()))) {
    SetButton(false);
    // The emptied slot is saved before the new fetch, so the cancelled goal stays gone even if
    // that fetch brings nothing.
    Use().clear();
    SaveUse();
    HandleFailLoad();
    StartFetch();
    return;
  }
  // A refused or failed fetch hides the display but keeps the old offer, so the display is tested
  // too. With nothing shown to accept, the button just closes the box.
  if (!parentContent || !parentContent->ActiveSelf() || Offered().empty()) {
    ButtonCloseClick();
    return;
  }
  AcceptOffered();
}

void GoalDialog::ButtonCloseClick() {
  SaveUse();
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (messageBox && messageBox->ActiveSelf()) CloseMessageBox(*messageBox);
}

void GoalDialog::Update() {
  // The back key closes the box while it is the topmost one shown.
  const bool shown = messageBox && messageBox->ActiveInHierarchy();
  // Compared with the state at the last update, so the router is told of an opening or closing
  // once and not at every update.
  if (shown != boxShown_) {
    boxShown_ = shown;
    if (shown)
      BackKeyRouter::Opened(*messageBox);
    else if (messageBox)
      BackKeyRouter::Closed(*messageBox);
  }
  if (shown && BackKeyRouter::TakeBackKey(*messageBox)) ButtonCloseClick();
}

}  // namespace game
