// The run display the page drives itself: the mission and challenge strips, the score to beat,
// the menu's board and key counters with their "+N", the key texts of the continue box and the
// boost buttons at the start of a run.
#include <algorithm>
#include <string>

#include "goals/GoalRun.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/hud/BoostButtons.h"
#include "ui/hud/HudWidgets.h"
#include "ui/language/LanguageAssets.h"
#include "ui/pages/PageMainGame.h"
#include "ui/pages/PageParts.h"

namespace game {
namespace {

// Fills the run's strips, the score-to-beat panel and the menu counters from the shared values in
// Modules. The score to beat waits on a poll that calls itself again by name until an opponent's
// score is there or the wait runs out; filling the panel may start a picture fetch whose callback
// swaps the avatar later. The counters change in two steps, the "+N" at once and the new total
// after kAddPointSeconds. Methods started through Invoke are found by their name string, so a
// rename must change both.
constexpr float kAddPointSeconds = 0.3f;
constexpr int kPictureSide = 128;

engine::ui::Text* TextOf(engine::GameObject* object) { return object ? object->GetComponent<engine::ui::Text>() : nullptr; }
engine::ui::Image* ImageOf(engine::GameObject* object) { return object ? object->GetComponent<engine::ui::Image>() : nullptr; }

}  // namespace

void PageMainGame::ShowMissionsChallenge() {
  // The strips show the run's counts from the start.
  if (!Modules::dataMissionsUse.empty() && panelMissions) {
    UpdateValueMissions();
    panelMissions->SetActive(true);
  }
  if (!Modules::dataChallengeUse.empty() && panelChallenge) {
    UpdateValueChallenge();
    panelChallenge->SetActive(true);
    // Only the challenge strip gets a timer here; the mission strip stays until something else
    // hides it.
    Invoke("AudoHideChallenge", 2);
  }
}

void PageMainGame::AudoHideChallenge() {
  if (panelChallenge) panelChallenge->SetActive(false);
}

void PageMainGame::CheckAvatarEnemy() {
  if (!Modules::fbHighScore.empty()) {
    Runtime = 0;
    UpdateAvatarEnemy();
    return;
  }
  // With maxTime 5 the first five calls raise Runtime to 1 through 5 and each schedules another;
  // the sixth makes it 6, which passes the limit, so the panel opens after about five seconds
  // without an opponent's score.
  ++Runtime;
  if (Runtime > maxTime) {
    Runtime = 0;
    UpdateAvatarEnemy();
  } else {
    Invoke("CheckAvatarEnemy", 1);
  }
}

void PageMainGame::UpdateAvatarEnemy() {
  if (Modules::startViewOnline) {
    if (panelViewEnemy) panelViewEnemy->SetActive(true);
  } else if (panelHighScoreNow) {
    panelHighScoreNow->SetActive(true);
  }
  // The player's stored total is the target unless an opponent's score replaces it below.
  Modules::totalScoreNow = Modules::totalScore;
  engine::GameObject* panel = panelHighScoreNow.Get();
  engine::ui::Text* name = TextOf(panel ? panel->Find("TextHighScore") : nullptr);
  engine::ui::Image* avatar = ImageOf(panel ? panel->Find("Avatar") : nullptr);
  const int language = Modules::indexLanguage;

  if (!Modules::fbHighScore.empty()) {
    Modules::totalScoreNow = Modules::fbHighScore.back();
    if (name && !Modules::fbNameEnemy.empty()) name->SetText(engine::text::ToUpperUtf8(Modules::fbNameEnemy.back()));
    // The no-avatar picture until the opponent's own arrives (not the last run's opponent).
    if (avatar && Modules::iconAvatarNull) avatar->SetSprite(Modules::iconAvatarNull);
    // The text "Null" marks an opponent without a picture address, so no request is made for it.
    if (!Modules::fbAvatarEnemy.empty() && Modules::fbAvatarEnemy.back() != "Null" && fetchPicture)
      StartRoutine(fetchPicture(Modules::fbAvatarEnemy.back(),
                                [this](std::shared_ptr<const engine::render::Texture> texture) { ShowAvatarPicture(texture); }));
    return;
  }
  // An fbID of "Null" means nobody is logged in; the panel then shows a localised caption, which
  // also needs the font of that language.
  const bool loggedIn = Modules::fbID != "Null";
  if (loggedIn) {
    if (avatar && Modules::fbMyAvatar) avatar->SetSprite(Modules::fbMyAvatar);
    if (name) name->SetText(engine::text::ToUpperUtf8(Modules::fbName));
  } else {
    if (avatar && Modules::iconAvatarNull) avatar->SetSprite(Modules::iconAvatarNull);
    if (name) {
      name->SetFont(LanguageAssets::FontA(language));
      name->SetText(AllLanguages::playHighScore[language]);
    }
  }
}

void PageMainGame::ShowAvatarPicture(const std::shared_ptr<const engine::render::Texture>& texture) {
  // Only a picture that arrived replaces the avatar; a failed request leaves it as it was.
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return;
  // The picture arrives some time after the request, so the panel and its avatar are looked up
  // afresh and may be gone.
  engine::GameObject* panel = panelHighScoreNow.Get();
  engine::ui::Image* avatar = ImageOf(panel ? panel->Find("Avatar") : nullptr);
  if (!avatar) return;
  // At most 128 pixels a side are used, cut and not scaled: a 200 x 100 texture gives a 128 x 100
  // sprite.
  const engine::ui::Rect rect{0, 0, static_cast<float>(std::min(texture->Width(), kPictureSide)),
                      static_cast<float>(std::min(texture->Height(), kPictureSide))};
  if (auto sprite = engine::ui::Sprite::Create(texture, rect, engine::Vector2(0, 0))) avatar->SetSprite(std::move(sprite));
}

void PageMainGame::EffectAddSkisKeys() {
  if (Modules::statusGame != StatusGame::menu) return;
  if (Modules::totalSkis != oldValueSkis) {
    // The effect gets the difference, not the total: going from 10 boards to 13 passes 3, and
    // spending passes a negative number. The old value is brought up to date at once, so a second
    // call before the label changes does not show the same gain again.
    HudWidgets::ShowPanelEffectAddPoint(Modules::totalSkis - oldValueSkis, {0, 0, 0}, parentSkis.Get(), kAddPointSeconds);
    Invoke("UpdateNewTotalSkis", kAddPointSeconds);
    oldValueSkis = Modules::totalSkis;
  }
  if (Modules::totalKey != oldValueKeys) {
    HudWidgets::ShowPanelEffectAddPoint(Modules::totalKey - oldValueKeys, {0, 0, 0}, parentKey.Get(), kAddPointSeconds);
    Invoke("UpdateNewTotalKey", kAddPointSeconds);
    oldValueKeys = Modules::totalKey;
  }
}

// Reads the total when it runs, so two gains in quick succession both end on the latest number.
void PageMainGame::UpdateNewTotalSkis() { SetLabel(textSkis, std::to_string(Modules::totalSkis)); }

void PageMainGame::UpdateNewTotalKey() { SetLabel(textKey, std::to_string(Modules::totalKey)); }

void PageMainGame::UpdateKeys() { SetLabel(textTotalKeySave, std::to_string(Modules::totalKey)); }

void PageMainGame::UpdateNeedKeys(int total) {
  if (!textNeedKeys) return;
  textNeedKeys->SetFont(LanguageAssets::FontA(Modules::indexLanguage));
  // The number is part of the text, so a language change, which sets only this label's font,
  // leaves the old phrase until the next call here.
  textNeedKeys->SetText(std::string(AllLanguages::playKeyNeed[Modules::indexLanguage]) + " " + std::to_string(total));
}

void PageMainGame::CreateButtonItemBuys() { BoostButtons::CreateButtonItemBuys(); }

void PageMainGame::ReCreateButtonItemBuys() { BoostButtons::ReCreateButtonItemBuys(); }

}  // namespace game
