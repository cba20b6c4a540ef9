/*
 * Spends one stored boost per tap and starts its effect on the hero. ClickButton picks the path by
 * codeItem; that path checks whether the boost may be used, lowers and saves the shared total in
 * Modules, runs the item, and hands the total to ShowCountLeft. At zero ShowCountLeft triggers the
 * closing animation, after which AddForeDown pushes the remaining buttons and hides this one. A
 * head start tapped in the tutorial also ends the tutorial.
 */
#include "ui/widgets/ButtonItemBuy.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/hud/HudHeroCalls.h"
#include "ui/hud/HudMainPage.h"
#include "ui/hud/HudSettleBody.h"

namespace game {
namespace {

const engine::Vector2 kSettleForce{1, -7000};

}  // namespace

void ButtonItemBuy::BindMethods(engine::MethodTable& table) {
  table.Bind<&ButtonItemBuy::ClickButton>("ClickButton");
  table.Bind<&ButtonItemBuy::AddForeDown>("AddForeDown");
  // EndGuideWithHeadStart passes this same string to Invoke, so the two must be renamed together.
  table.Bind<&ButtonItemBuy::RemoveGuide>("RemoveGuide");
}

void ButtonItemBuy::ClickButton() {
  if (Modules::statusGame != StatusGame::play) return;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (codeItem == kHeadStart) ClickHeadStart();
  else if (codeItem == kScoreBooster) ClickScoreBooster();
  else engine::Log::Warningf("%s: unknown boost \"%s\"", Owner().Path().c_str(), codeItem.c_str());
}

void ButtonItemBuy::ClickHeadStart() {
  if (!Modules::allowUseHoverbike) return;
  if (Modules::gameGuide == "YES") {
    // During the tutorial a tap counts only at the head start's own step; at any other step
    // nothing is spent.
    if (Modules::stepGuide != kGuideStepHeadStart) return;
    EndGuideWithHeadStart();
  }
  if (Modules::totalHeadStart < 1) return;
  // Lowered before the save, so that the stored total already leaves out the boost being used.
  --Modules::totalHeadStart;
  Modules::SaveHeadStart();
  HudHeroCalls::RunFunctionItem(TypeItems::hoverbike, HudHeroCalls::HeroX(), true);
  ShowCountLeft(Modules::totalHeadStart);
}

void ButtonItemBuy::ClickScoreBooster() {
  // Unlike the head start, the score booster has no tutorial step, so it stays unusable until the
  // tutorial is over.
  if (Modules::gameGuide == "YES" || Modules::totalScoreBooster < 1) return;
  --Modules::totalScoreBooster;
  Modules::SaveScoreBooster();
  HudHeroCalls::RunFunctionItem(TypeItems::scoreBooster, HudHeroCalls::HeroX(), true);
  ShowCountLeft(Modules::totalScoreBooster);
}

// Takes the Modules counter by reference, so the reset to zero below reaches the shared total. A
// total of 3 arrives here as 2, shows "2" and returns; a total of 1 arrives as 0, shows "0" and
// fires "TriClose".
void ButtonItemBuy::ShowCountLeft(int& total) {
  if (engine::GameObject* number = Owner().Find("Number"))
    if (auto* text = number->GetComponent<engine::ui::Text>()) text->SetText(std::to_string(total));
  if (total > 0) return;
  total = 0;
  if (auto* animator = Owner().GetComponent<engine::Animator>()) animator->SetTrigger("TriClose");
}

void ButtonItemBuy::EndGuideWithHeadStart() {
  Modules::stepGuide = kGuideStepHeadStart + 1;
  if (engine::GameObject* guide = Modules::panelGameGuide.Get()) {
    if (engine::GameObject* label = guide->Find("TextGuide"))
      if (auto* text = label->GetComponent<engine::ui::Text>()) text->SetText(AllLanguages::playBeginMove[Modules::indexLanguage]);
    if (engine::GameObject* icon = guide->Find("IconItemBuy"))
      if (auto* image = icon->GetComponent<engine::ui::Image>()) image->SetEnabled(false);
  }
  Modules::gameGuide = "NO";
  Modules::SaveGameGuide();
  // The changed hint stays up for this delay before RemoveGuide hides it.
  Invoke("RemoveGuide", 1);
}

void ButtonItemBuy::AddForeDown() {
  engine::GameObject* container = Owner().Parent();
  if (container) {
    for (size_t i = 0; i < container->ChildCount(); ++i) {
      engine::GameObject* other = container->GetChild(i);
      // Skips this button, siblings already queued for destruction, and children of the container
      // that are not boost buttons.
      if (other == &Owner() || other->IsDestroyQueued() || !other->GetComponent<ButtonItemBuy>()) continue;
      if (auto* body = other->GetComponent<HudSettleBody>()) body->AddForce(kSettleForce);
    }
  }
  // The closed button leaves its place; it stays (hidden) so a pending RemoveGuide still runs.
  Owner().SetActive(false);
}

void ButtonItemBuy::RemoveGuide() {
  // The panel is fetched again because it may be gone once the delay has passed; the missions call
  // is made either way.
  if (engine::GameObject* guide = Modules::panelGameGuide.Get()) guide->SetActive(false);
  HudMainPage::Call("ShowMissionsChallenge");
}

}  // namespace game
