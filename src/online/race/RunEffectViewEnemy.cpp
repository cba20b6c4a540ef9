/*
 * Shows the opponent's live picture during a race, then the result, and finally hands over to the
 * result scene. ResetView readies the panel and ShowLive swaps in each picture. StartView puts up
 * the win or lose text and schedules HideEffect, which hides the panel, stops the hero, and opens
 * the scene and the result box. The flag showing_ ties the last two together: it is set while a
 * result is up, and HideEffect does nothing without it.
 */
#include "online/race/RunEffectViewEnemy.h"

#include "misc/ColorBGWinLose.h"
#include "state/SignalColors.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Sprite.h"
#include "runner/hero/HeroController.h"
#include "state/AllLanguages.h"
#include "ui/language/LanguageAssets.h"

namespace game {
namespace {

// The hero template whose code is the chosen hero's, else the first one.
const HeroController* ChosenResultHero() {
  const HeroController* first = nullptr;
  for (const ObjectRef& ref : Modules::listHeroUse) {
    const auto* hero = ref ? ref->GetComponent<HeroController>() : nullptr;
    if (!hero) continue;
    if (!first) first = hero;
    if (hero->idHero == Modules::codeHeroUse) return hero;
  }
  return first;
}

}  // namespace

void RunEffectViewEnemy::BindMethods(engine::MethodTable& t) {
  t.Bind<&RunEffectViewEnemy::ResetView>("ResetView");
  t.Bind<&RunEffectViewEnemy::HideEffect>("HideEffect");
}

void RunEffectViewEnemy::ResetView() {
  // A HideEffect still pending from an earlier result would otherwise close the panel in the
  // middle of the new race. With the timer gone, showing_ has to be cleared here too, or StartView
  // would refuse the next result.
  CancelInvoke("HideEffect");
  showing_ = false;
  // The opponent's picture shows from the race's first moment.
  Owner().SetActive(true);
  if (textMessage) textMessage->Owner().SetActive(false);
  if (backMessage) backMessage->SetActive(false);
  if (engine::ui::Image* image = imageShowLive.Get()) {
    image->SetSprite(nullptr);
    image->SetColor({0.15f, 0.15f, 0.2f, 1});
  }
}

void RunEffectViewEnemy::ShowLive(const std::shared_ptr<engine::render::Texture>& picture) {
  engine::ui::Image* image = imageShowLive.Get();
  if (!image || !picture) return;
  image->SetSprite(engine::ui::Sprite::WholeTexture(picture));
  image->SetColor({1, 1, 1, 1});
}

void RunEffectViewEnemy::StartView(const RaceResult& result) {
  // While a result is up the first one stands; a second call neither changes the text nor restarts
  // the timer.
  if (showing_) return;
  showing_ = true;
  mesWin = result.win;
  stringTitle = result.stringTitle;
  bonusCoins = result.bonusCoins;
  Owner().SetActive(true);
  if (backMessage) backMessage->SetActive(true);
  if (engine::ui::Text* text = textMessage.Get()) {
    text->Owner().SetActive(true);
    // With colorSafe at 1 the text also carries a mark, so the result does not rest on colour
    // alone.
    if (Modules::colorSafe == 1) {
      const SignalLook look = result.win ? GoodSignal() : BadSignal();
      text->SetText(std::string(look.mark) + (result.win ? "YOU\nWIN" : "YOU\nLOSE"));
      text->SetColor(look.color);
    } else {
      text->SetText(result.win ? "YOU\nWIN" : "YOU\nLOSE");
      text->SetColor(result.win ? colorWin : colorLose);
    }
  }
  Modules::PlayAudioClipFree(result.win ? Modules::audioBonusText : Modules::audioColliderDie, false);
  Invoke("HideEffect", kEffectSeconds);
}

void RunEffectViewEnemy::HideEffect() {
  if (!showing_) return;
  showing_ = false;
  Owner().SetActive(false);
  if (Modules::panelHighScoreNow) Modules::panelHighScoreNow->SetActive(true);
  if (containUIPlay) containUIPlay->SetActive(false);
  // A winner's hero stops where it is. A loser's stops too: one that lost on a dropped connection
  // still runs (or is in its intro), and one that crashed as the race was decided still has its
  // continue offer coming; either would end up over the result.
  if (Modules::mainCharacter && Modules::statusGame != StatusGame::stop) Modules::mainCharacter->SendMessage("SetStopGame");
  ShowResultScene(mesWin);
  if (engine::GameObject* box = resultOnlineBox.Get()) {
    box->SetActive(true);
    box->SendMessage("ShowMessageBox");
  }
  Modules::startViewOnline = false;
}

// Returns the chosen hero's win or lose model, copying it on first use and keeping the copy for
// later races. Copies are keyed by hero and result, so changing heroes adds new ones. Null means
// that no hero, source model or holder was found.
engine::GameObject* RunEffectViewEnemy::ResultModelFor(bool win) {
  const HeroController* hero = ChosenResultHero();
  if (!hero) {
    engine::Log::Warning("no hero template to show on the race result");
    return nullptr;
  }
  for (const ResultModel& kept : resultModels_)
    if (kept.idHero == hero->idHero && kept.win == win && kept.model) return kept.model.Get();
  engine::GameObject* source = (win ? hero->modelIdelWin : hero->modelIdelLose).Get();
  engine::GameObject* holder = pointResultModel ? pointResultModel.Get() : parentResultOnline.Get();
  if (!source || !holder) {
    engine::Log::Warningf("hero \"%s\" has no %s model for the race result", hero->idHero.c_str(), win ? "win" : "lose");
    return nullptr;
  }
  engine::GameObject* copy = engine::Engine::Get().Instantiate(*source, holder);
  resultModels_.push_back({hero->idHero, win, ObjectRef(copy)});
  return copy;
}

void RunEffectViewEnemy::ShowResultScene(bool win) {
  engine::GameObject* scene = parentResultOnline.Get();
  if (!scene) return;
  // The old model is only switched off, because resultModels_ keeps it for reuse.
  if (engine::GameObject* old = modelResultOnline.Get()) old->SetActive(false);
  modelResultOnline.Reset();
  // Without a model the scene still opens, with just its colours.
  if (engine::GameObject* model = ResultModelFor(win)) {
    engine::Transform& transform = model->GetTransform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalEulerAngles({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    model->SetActive(true);
    modelResultOnline = ObjectRef(model);
  }
  if (auto* colours = scene->GetComponent<ColorBGWinLose>()) colours->SetColor(win);
  scene->SetActive(true);
}

}  // namespace game
