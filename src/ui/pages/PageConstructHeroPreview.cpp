// The large preview: the previewed character standing, or riding the previewed board; its sale
// badge, its description and its price or state.
#include <cmath>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/SkisController.h"
#include "state/AllLanguages.h"
#include "state/GameLayers.h"
#include "ui/language/LanguageAssets.h"
#include "ui/pages/PageConstructHero.h"
#include "ui/pages/PageConstructHeroParts.h"
#include "ui/pages/PageParts.h"

namespace game {
namespace {

// Euler degrees: half a turn about y and no tilt, for the standing pose.
constexpr engine::Vector3 kPreviewAngles{0, 180, 0};
// The riding pose keeps the half turn about y and adds 20 degrees about x.
constexpr engine::Vector3 kPreviewSkisAngles{20, 180, 0};

// N is deduced from the table, so the bound follows the table's own size: with 5 entries, notes 0
// to 4 give text and -1 or 5 gives an empty string. Modules::indexLanguage must already be a valid
// language index.
template <size_t N>
const char* Description(const std::array<LangText, N>& table, int note) {
  // A description index outside the table shows nothing rather than some other item's words.
  if (note < 0 || note >= static_cast<int>(N)) return "";
  return table[static_cast<size_t>(note)][Modules::indexLanguage];
}

// Font and text are both chosen by Modules::indexLanguage at the moment of the call, so a note
// shown before a language change needs another call to follow it.
void ShowNote(const PageConstructHero::TextRef& text, const char* note) {
  if (!text) return;
  text->SetFont(LanguageAssets::FontB(Modules::indexLanguage));
  text->SetText(note);
}

}  // namespace

// Clones the hero's object under the character page root, or under this page's parent when that
// root is not set. heroChooseShow is overwritten without destroying what it held, so the caller
// must remove the old copy first, as both Load methods do.
engine::GameObject* PageConstructHero::MakePreview(HeroController& hero, const engine::Vector3& point,
                                                   const engine::Vector3& scale, const engine::Vector3& angles) {
  engine::Engine& engine = engine::Engine::Get();
  engine::GameObject* parent = Modules::containHeroConstruct ? Modules::containHeroConstruct.Get() : Owner().Parent();
  engine::GameObject* copy = engine.Instantiate(hero.Owner(), parent);
  // The copy is switched on whatever the active state of its template.
  copy->SetActive(true);
  engine::Transform& transform = copy->GetTransform();
  transform.SetLocalPosition(point);
  transform.SetLocalScale(scale);
  transform.SetLocalEulerAngles(angles);
  heroChooseShow = copy;
  return copy;
}

// The old copy goes before the lookup, so an unknown code ends with no preview while the badge,
// note and price keep their former contents.
void PageConstructHero::LoadHeroChoose() {
  if (engine::GameObject* old = heroChooseShow.Get()) engine::Engine::Get().Destroy(old);
  heroChooseShow.Reset();
  // HeroTemplate fills this with the character's place in Modules::listHeroUse, and PlayVoice uses
  // it to pick from audioHero, so the two lists must keep the same order.
  int index = 0;
  HeroController* hero = HeroTemplate(codeHeroChoose, &index);
  if (!hero) return;

  engine::GameObject* copy = MakePreview(*hero, pointShowHero, scaleShowHero, kPreviewAngles);
  Modules::SetLayer(*copy, kLayerHero, true);
  // The pose is set on the copy's own controller; the template's controller is only read, for the
  // badge, note and price below.
  if (auto* shown = copy->GetComponent<HeroController>()) {
    shown->SetupShowMenu(2);
    shown->CallAniMenu(shown->aniIdleMenu, 1, true);
  }
  heroparts::ShowSaleBadge(iconHeroSale.Get(), hero->iconSale);
  ShowNote(textNoteHero, Description(AllLanguages::heroInfoHero, hero->noteHero));
  ShowPrice(textValueHero, coinValueHero, hero->costHero, hero->idHero == Modules::codeHeroUse,
            heroparts::InList(Modules::listHeroUnlock, hero->idHero), valueOriginButBuyHero);
  PlayVoice(index);
}

// Shares heroChooseShow with LoadHeroChoose, so loading a board replaces a standing character and
// the other way round.
void PageConstructHero::LoadSkisChoose() {
  if (engine::GameObject* old = heroChooseShow.Get()) engine::Engine::Get().Destroy(old);
  heroChooseShow.Reset();
  SkisController* skis = SkisTemplate(codeSkisChoose);
  if (!skis) return;
  // The board is shown under the character previewed on the other tab, else the one in use.
  HeroController* hero = HeroTemplate(codeHeroChoose);
  if (!hero) hero = HeroTemplate(Modules::codeHeroUse);
  if (hero) {
    engine::GameObject* copy = MakePreview(*hero, pointShowSkis, scaleShowSkis, kPreviewSkisAngles);
    if (auto* shown = copy->GetComponent<HeroController>()) {
      shown->mySkis = &skis->Owner();
      shown->SetupShowMenu(2);
      shown->CallAniMenu(shown->aniRunSkis, 1, true);
      // The "Skis" model is taken off before the chosen board is put on under the same name, so a
      // board that came with the copied character does not stay beside it.
      Modules::RemoveModelUseItem(copy->GetTransform(), "Skis");
      Modules::SetModelUseItem(copy->GetTransform(), shown->codeBody, &skis->Owner(), "Skis", true);
      // Set after the board is attached, so that the call can reach the board too.
      Modules::SetLayer(*copy, kLayerHero, true);
      for (const auto& hidden : shown->listObjectHide)
        if (hidden) hidden->SetActive(false);
    } else {
      Modules::SetLayer(*copy, kLayerHero, true);
    }
  }
  // Reached even when no character was found: the board's badge, note and price do not depend on
  // the model.
  heroparts::ShowSaleBadge(iconSkisSale.Get(), skis->iconSale);
  ShowNote(textNoteSkis, Description(AllLanguages::heroInfoHoverboard, skis->noteSkis));
  ShowPrice(textValueSkis, coinValueSkis, skis->costSkis, skis->idSkis == Modules::codeSkisUse,
            heroparts::InList(Modules::listSkisUnlock, skis->idSkis), valueOriginButBuySkis);
}

// In use wins over owned, and owned over the price. A price is rounded to a whole number, halves
// away from zero, so 1999.5 reads 2000. The result is also kept in origin, the caller's field,
// even when there is no text to show it on.
void PageConstructHero::ShowPrice(const TextRef& text, const ObjectRef& coin, float cost, bool inUse, bool owned,
                                  std::string& origin) {
  const int language = Modules::indexLanguage;
  if (inUse)
    origin = AllLanguages::heroSelected[language];
  else if (owned)
    origin = AllLanguages::heroUnlocked[language];
  else
    origin = std::to_string(std::llround(cost));
  ShowCoin(text, coin, !inUse && !owned);
  if (!text) return;
  text->SetFont(LanguageAssets::FontA(language));
  text->SetText(origin);
}

void PageConstructHero::ShowCoin(const TextRef& text, const ObjectRef& coin, bool shown) {
  // The coin stands beside a price only; a word takes the whole button, centred.
  SetShown(coin, shown);
  auto* rect = text ? text->Owner().GetComponent<engine::ui::RectTransform>() : nullptr;
  auto* coinRect = coin ? coin->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!rect || !coinRect) return;
  // With the coin at x 10 and 40 wide, room is 50: the text moves to x 25 and its width delta
  // becomes -66. Moving by half of what the width loses keeps the right edge in place when the
  // pivot is centred. Without the coin the values are 0 and -16.
  const float room = shown ? coinRect->AnchoredPosition().x + coinRect->SizeDelta().x : 0;
  rect->SetAnchoredPosition({room * 0.5f, rect->AnchoredPosition().y});
  rect->SetSizeDelta({-16 - room, rect->SizeDelta().y});
}

// An index outside audioHero or an empty clip is logged once per page object, then passed over
// silently.
void PageConstructHero::PlayVoice(int index) {
  if (index < 0 || index >= static_cast<int>(audioHero.size()) || !audioHero[static_cast<size_t>(index)]) {
    if (!warnedVoice_) engine::Log::Warningf("the character page has no voice for character %d; it stays quiet", index);
    warnedVoice_ = true;
    return;
  }
  if (Modules::volumeAction < 1) return;
  auto* source = Owner().GetComponent<engine::AudioSource>();
  if (!source) source = Owner().AddComponent<engine::AudioSource>();
  // One source serves each voice, so a quick second choice cuts off the first.
  source->Stop();
  source->SetClip(audioHero[static_cast<size_t>(index)]);
  source->Play();
}

}  // namespace game
