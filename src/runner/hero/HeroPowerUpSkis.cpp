// The hoverboard call (the double tap) and the board's end through its timer.
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "runner/hero/HeroCollisionLinks.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroLinks.h"
#include "runner/hero/HeroPowerUps.h"
#include "runner/hero/TimerIcons.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/RunStats.h"

namespace game {
namespace {

// The wired hook goes first and gets only the key; without it the text comes from the built-in
// table in the current language. A panel without the label shows nothing.
void ShowGuideText(HeroController& hero, engine::GameObject& panel, const char* textKey, const LangText& text) {
  engine::GameObject* label = panel.Find("TextGuide");
  if (!label) return;
  if (hero.hooks.showGuideText) {
    hero.hooks.showGuideText(*label, textKey);
    return;
  }
  if (auto* widget = label->GetComponent<engine::ui::Text>()) widget->SetText(text[Modules::indexLanguage]);
}

// The tutorial's hoverboard step: true while the tutorial still holds the board back.
bool GuideHoldsBoard(HeroController& hero) {
  if (Modules::gameGuide != "YES") return false;
  // The double tap that the tutorial waits for at step 4 moves it on to step 5, or ends it when
  // there is no head start to show next.
  if (Modules::stepGuide == 4) {
    Modules::stepGuide = 5;
    engine::GameObject* panel = Modules::panelGameGuide.Get();
    if (Modules::totalHeadStart >= 1) {
      // The tutorial goes on with the head-start button.
      Modules::SetAllowHoverbike(true);
      if (panel) {
        ShowGuideText(hero, *panel, "playUseHoverbike", AllLanguages::playUseHoverbike);
        if (engine::GameObject* icon = panel->Find("IconItemBuy"))
          if (auto* image = icon->GetComponent<engine::ui::Image>()) image->SetEnabled(true);
      }
    } else {
      if (panel) ShowGuideText(hero, *panel, "playBeginMove", AllLanguages::playBeginMove);
      Modules::gameGuide = "NO";
      Modules::SaveGameGuide();
      // RemoveGuide is called a second later, which leaves the closing text up until then.
      hero.Invoke("RemoveGuide", 1);
    }
  }
  // Read again after the changes above: a tap at step 4 has just made it step 5, or turned the
  // guide to NO, so the same tap also calls the board. At step 3 the answer is true and the tap
  // does nothing.
  return Modules::gameGuide == "YES" && Modules::stepGuide != 5;
}

}  // namespace

// Every condition is checked before anything is spent, so a refused tap costs no board and starts
// no timer.
void HeroPowerUps::UseSkis() {
  HeroController* hero = Hero();
  if (!hero || hero->IsShowMenu()) return;
  if (Modules::statusGame != StatusGame::play || Modules::useBonus || !hero->CheckAniAllowSkis() ||
      Modules::totalSkis < 1)
    return;
  // Last of the checks because it can advance and save the tutorial; a tap refused for another
  // reason must not do that.
  if (GuideHoldsBoard(*hero)) return;

  Modules::PlayAudioClipFree(Modules::audioUpSkis, false);
  OpenItemTimer(TypeItems::hoverboard, kIconHoverboard);
  Modules::useSkis = true;
  Modules::totalSkis -= 1;
  Modules::SaveSkis();
  ++Stats().hoverboardsUsed;
  hero->skisNow = Modules::SetModelUseItem(HeroTransform(), hero->codeBody, hero->mySkis.Get(), "Skis", true);

  // The style is switched before the call clip starts, so it is already the board's when that clip
  // ends. Only the normal and magnet styles have a board counterpart here; others stay as they
  // are.
  if (hero->aniCallSkis) {
    if (hero->typeAniRun == TypeAniRun::runMagnet) hero->typeAniRun = TypeAniRun::runSkisMagnet;
    if (hero->typeAniRun == TypeAniRun::runNormal) hero->typeAniRun = TypeAniRun::runSkis;
    // When the call clip ends the board's running clip takes over.
    PlayFlowClip(hero->aniCallSkis, TypeAniRun::callSkis);
  } else {
    // With no call clip to wait for, the slowdown is lifted and the board's running clip starts at
    // once.
    if (HeroRunOutcomes* outcomes = FindLink<HeroRunOutcomes>(&Owner())) outcomes->RemoveSpeedSlow();
    if (hero->typeAniRun == TypeAniRun::runMagnet) hero->typeAniRun = TypeAniRun::runSkisMagnet;
    if (hero->typeAniRun == TypeAniRun::runNormal) hero->typeAniRun = TypeAniRun::runSkis;
    if (const engine::ClipHandle* clip = hero->RunClipOf(hero->typeAniRun))
      hero->CallAniNew(*clip, hero->typeAniRun, false, 1, 0, -1);
  }
  hero->ResetDown(false, false);
}

// If CloseItemTimer answers false, the board is taken off directly, so useSkis does not stay on
// for want of a timer.
void HeroPowerUps::EndSkisByTimer() {
  if (!CloseItemTimer(TypeItems::hoverboard, true)) RemoveSkisItem(true);
}

// For clips whose end moves the run on, callSkis and balloonUp here. They need a clip, an
// animation player and a speed above 0 to reach that end.
void HeroPowerUps::PlayFlowClip(const engine::ClipHandle& clip, TypeAniRun state) {
  HeroController* hero = Hero();
  if (!hero) return;
  const float speed = hero->numSpeedAni;  // what CallAniNew gives a once clip at 1 / 0 / -1
  if (clip && hero->aniHero && speed > 0) {
    hero->CallAniNew(clip, state, false, 1, 0, -1);
    return;
  }
  // A missing or standing clip would hold the run at this state for ever.
  if (hero->aniHero) hero->aniHero->Stop();
  // The hero is left in this state with nothing playing, the same situation as after a clip that
  // has run out.
  hero->mesAniRunNow = state;
}

}  // namespace game
