/*
 * Presents the score with a copy of the hero in use, then passes control on. CallStart fills the
 * texts, sets the replay button and has ShowHero place a fresh copy; Update then moves that copy a
 * little each frame and watches the back key. TapToContinue adds the button sound to MovePageOver,
 * which picks the page that follows. The bound names are how messages such as HandOverPage's
 * CallStart arrive, so they must match what senders use.
 */
#include "ui/pages/PageHighScore.h"

#include "state/replay/WatchReplay.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "ui/widgets/EffectUpScore.h"
#include "runner/hero/HeroController.h"
#include "state/AllLanguages.h"
#include "ui/boxes/MessageBoxCalls.h"
#include "ui/pages/PageHandover.h"

namespace game {
namespace {

// Returns the listed template itself, to be cloned and not changed, or null when no entry has the
// code in use.
const engine::GameObject* ChosenHeroTemplate() {
  for (const ObjectRef& ref : Modules::listHeroUse) {
    const auto* hero = ref ? ref->GetComponent<HeroController>() : nullptr;
    if (hero && hero->idHero == Modules::codeHeroUse) return ref.Get();
  }
  return nullptr;
}

}  // namespace

void PageHighScore::BindMethods(engine::MethodTable& table) {
  table.Bind<&PageHighScore::CallStart>("CallStart");
  table.Bind<&PageHighScore::TapToContinue>("TapToContinue");
  table.Bind<&PageHighScore::MovePageOver>("MovePageOver");
  table.Bind<&PageHighScore::WatchReplayClick>("WatchReplayClick");
}

void PageHighScore::VisitRefs(engine::RefVisitor& visitor) {
  visitor(textHighScore, textTitleHighScore, textTapToContinue, myHero, buttonWatchReplay, textWatchReplay);
}

void PageHighScore::ChangeAllLanguage() {
  SetLangText(textTitleHighScore, AllLanguages::otherNewHighScore);
  SetLangText(textTapToContinue, AllLanguages::otherTapContinue);
  SetLangText(textWatchReplay, AllLanguages::replayWatch);
}

void PageHighScore::WatchReplayClick() {
  // The button sound plays only when AskToWatch returns true.
  if (replay::AskToWatch(replay::WatchWhich::BestRun)) Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void PageHighScore::CallStart() {
  startFrame_ = engine::Engine::Get().Time().frameCount;
  ChangeAllLanguage();
  if (buttonWatchReplay) buttonWatchReplay->SetActive(replay::Watch().bestRun);
  if (textHighScore) {
    // Without the effect component the score is written at once, rounded to a whole number.
    if (auto* effect = textHighScore->Owner().GetComponent<EffectUpScore>())
      effect->StartEffect(Modules::totalScore);
    else
      textHighScore->SetText(std::to_string(engine::RoundToInt64(Modules::totalScore)));
  }
  ShowHero();
}

void PageHighScore::ShowHero() {
  engine::Engine& engine = engine::Engine::Get();
  if (engine::GameObject* old = myHero.Get()) {
    // Sent before Destroy, while the old copy can still answer it.
    old->SendMessage("RemoveShadow");
    engine.Destroy(old);
  }
  myHero.Reset();

  const engine::GameObject* chosen = ChosenHeroTemplate();
  if (!chosen) {
    engine::Log::Warningf("no hero template has the code \"%s\"; the high-score page shows no hero",
                          Modules::codeHeroUse.c_str());
    return;
  }
  engine::GameObject* copy = engine.Instantiate(*chosen);
  engine::Transform& transform = copy->GetTransform();
  transform.SetPosition(pointBeginHero);
  transform.SetEulerAngles(angleBeginHero);
  if (Modules::containHighScore) copy->SetParentObject(Modules::containHighScore.Get(), true);
  if (!copy->ActiveSelf()) copy->SetActive(true);
  myHero = copy;
  if (auto* hero = copy->GetComponent<HeroController>()) {
    hero->SetupShowMenu(1);
    hero->CallAniMenu(hero->aniRunNormal, 1, true);
  }
}

void PageHighScore::Update() {
  // The run's replay is written as the page opens: the button shows once it is there.
  if (buttonWatchReplay && buttonWatchReplay->ActiveSelf() != replay::Watch().bestRun)
    buttonWatchReplay->SetActive(replay::Watch().bestRun);
  engine::Engine& engine = engine::Engine::Get();
  if (engine::GameObject* hero = myHero.Get()) {
    engine::Transform& transform = hero->GetTransform();
    const engine::Vector3 position = transform.Position();
    // At the default speed of 3, a frame of 0.02 seconds moves the hero 0.06 units. Once the
    // position equals the stopping point, the copy is left alone.
    if (position != pointShowHero)
      transform.SetPosition(engine::MoveTowards(position, pointShowHero, speedMove * engine.Time().deltaTime));
  }
  auto* input = engine.GetSystem<engine::input::InputSystem>();
  if (input && input->BackKeyDown() && engine.Time().frameCount != startFrame_) TapToContinue();
}

void PageHighScore::TapToContinue() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  MovePageOver();
}

void PageHighScore::MovePageOver() {
  if (Modules::totalMysteryBox >= 1) {
    // Set before the hand-over, because HandOverPage sends CallStart to the box page straight
    // away. One box or more takes this path; with none, the results open directly.
    Modules::nextPageOpenBox = "ShowAchievement";
    HandOverPage(Modules::containOpenBox, Modules::containHighScore, "mystery-box");
  } else {
    HandOverPage(Modules::containAchievement, Modules::containHighScore, "results");
  }
}

}  // namespace game
