// Relabels the main page in the chosen language: for each widget the font first, then the text.
#include "platform/core/GameObject.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/language/LanguageAssets.h"
#include "ui/pages/PageMainGame.h"

namespace game {
namespace {

// Gives the page's labels the font and phrase that belong to Modules::indexLanguage. One helper
// does the work for each label: it picks one of two font faces, then looks the phrase up by
// language index. Labels that do not exist are skipped, and nothing is remembered between calls,
// so the pass can be repeated after each language change.
enum class Face { A, B };

// A null key changes the font and keeps the text. The language index is used unchecked, so it must
// be valid for the phrase tables.
void Relabel(const engine::Ref<engine::ui::Text>& text, Face face, const LangText* key) {
  engine::ui::Text* label = text.Get();
  if (!label) return;
  const int language = Modules::indexLanguage;
  label->SetFont(face == Face::A ? LanguageAssets::FontA(language) : LanguageAssets::FontB(language));
  if (key) label->SetText((*key)[language]);
}

}  // namespace

void PageMainGame::ChangeAllLanguage() {
  Relabel(textTapToPlay, Face::A, &AllLanguages::menuTapToPlay);
  Relabel(textButMission, Face::A, &AllLanguages::menuMissions);
  Relabel(textButChallenge, Face::A, &AllLanguages::menuChallenge);
  Relabel(textButUpVideo, Face::A, &AllLanguages::menuUpVideo);
  Relabel(textButTopRun, Face::A, &AllLanguages::menuTopRun);
  Relabel(textButHero, Face::A, &AllLanguages::menuHero);
  Relabel(textButShop, Face::A, &AllLanguages::menuShop);
  Relabel(textButOnline, Face::A, &AllLanguages::menuOnline);
  Relabel(textButApply, Face::A, &AllLanguages::menuApply);
  Relabel(textButCancel, Face::A, &AllLanguages::menuCancel);
  Relabel(textFindOpponents, Face::A, &AllLanguages::menuFindOpponents);
  Relabel(textTitleBonusFirst, Face::A, &AllLanguages::playBonusTitle);
  Relabel(textContentBonusFirst, Face::B, &AllLanguages::playBonusContent);
  Relabel(textButtonBonusFirst, Face::A, &AllLanguages::playBonusButton);
  Relabel(textNoteGetFree, Face::B, &AllLanguages::menuGetFree);
  // Texts written elsewhere take only the font here.
  Relabel(textNeedKeys, Face::A, nullptr);
  // The guide's label is found by its child name; if that child has no Text, the empty reference
  // makes Relabel return early.
  if (engine::GameObject* guide = Modules::panelGameGuide.Get())
    if (engine::GameObject* label = guide->Find("TextGuide"))
      Relabel(engine::Ref<engine::ui::Text>(label->GetComponent<engine::ui::Text>()), Face::A, nullptr);
}

}  // namespace game
