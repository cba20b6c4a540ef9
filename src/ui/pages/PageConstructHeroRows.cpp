// The rows of thumbnails: filled one item a physics step so the page opens at once, then scrolled
// so the chosen item is in view; a press on a row previews its item.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/SkisController.h"
#include "state/GameLayers.h"
#include "ui/hero/ChangeImageClick.h"
#include "ui/hero/RotateZModels.h"
#include "ui/pages/PageConstructHero.h"
#include "ui/pages/PageConstructHeroParts.h"
#include "ui/pages/PageParts.h"

namespace game {
namespace {

// Used both to pose the board and as the spin's originAngle in AddRowSkis, so the two agree.
constexpr engine::Vector3 kThumbSkisAngles{50, -215, -10};

void ClearRow(const ObjectRef& content) {
  if (!content) return;
  engine::Engine& engine = engine::Engine::Get();
  // Walking forward works because destroyed rows stay in the child list until the end of the
  // frame. If they left at once, the index would skip every second row.
  for (size_t i = 0; i < content->ChildCount(); ++i) {
    engine::GameObject* row = content->GetChild(i);
    // Gone from sight now; removed at the end of the frame.
    row->SetActive(false);
    engine.Destroy(row);
  }
}

// The badge is found by position, so it must be the first child of the row template. A row without
// children or without an image there gives null, which ShowSaleBadge accepts.
engine::ui::Image* RowBadge(engine::GameObject& row) {
  engine::GameObject* first = row.GetChild(0);
  return first ? first->GetComponent<engine::ui::Image>() : nullptr;
}

// Temp is dereferenced unchecked: callers must test both references first, as AddRowHero and
// AddRowSkis do. The item's code stored on the row is what the click methods later compare to find
// the other rows.
engine::GameObject* NewRow(const ObjectRef& temp, const ObjectRef& content, const std::string& code,
                           engine::Component& page) {
  engine::GameObject* row = engine::Engine::Get().Instantiate(*temp, content.Get());
  row->SetActive(true);
  if (auto* click = row->GetComponent<ChangeImageClick>()) {
    click->codeObject = code;
    click->page = &page;
  }
  return row;
}

void PlaceThumb(engine::GameObject& thumb, const engine::Vector3& point, const engine::Vector3& scale,
                const engine::Vector3& angles) {
  engine::Transform& transform = thumb.GetTransform();
  transform.SetLocalPosition(point);
  transform.SetLocalScale(scale);
  transform.SetLocalEulerAngles(angles);
}

// Sets the front image either way, so a new row does not depend on the state its template was left
// in.
void LightRow(engine::GameObject& row, bool chosen) {
  auto* click = row.GetComponent<ChangeImageClick>();
  if (!click) return;
  if (chosen)
    click->OpenImageFront();
  else
    click->CloseImageFront();
}

}  // namespace

// The first entry with the code wins. Empty entries are skipped but still counted, so the index is
// a true position in Modules::listHeroUse. It is written only on a match, leaving the caller's
// default otherwise.
HeroController* PageConstructHero::HeroTemplate(std::string_view code, int* index) {
  for (size_t i = 0; i < Modules::listHeroUse.size(); ++i) {
    const ObjectRef& ref = Modules::listHeroUse[i];
    auto* hero = ref ? ref->GetComponent<HeroController>() : nullptr;
    if (hero && hero->idHero == code) {
      if (index) *index = static_cast<int>(i);
      return hero;
    }
  }
  return nullptr;
}

// Same search as HeroTemplate, over the boards: null when nothing matches, and index untouched.
SkisController* PageConstructHero::SkisTemplate(std::string_view code, int* index) {
  for (size_t i = 0; i < Modules::listSkisUse.size(); ++i) {
    const ObjectRef& ref = Modules::listSkisUse[i];
    auto* skis = ref ? ref->GetComponent<SkisController>() : nullptr;
    if (skis && skis->idSkis == code) {
      if (index) *index = static_cast<int>(i);
      return skis;
    }
  }
  return nullptr;
}

// Only empties the row and arms the fill; FixedUpdate adds the items. Calling it in the middle of
// a fill starts again from the first item.
void PageConstructHero::LoadListHero() {
  ClearRow(contentHero);
  mesLoadListHero = true;
  runLoadListHero = 0;
}

void PageConstructHero::LoadListSkis() {
  ClearRow(contentSkis);
  mesLoadListSkis = true;
  runLoadListSkis = 0;
}

// Both rows fill side by side, one item each per step. With 12 characters, steps 1 to 12 add rows
// and step 13 ends the fill and scrolls.
void PageConstructHero::FixedUpdate() {
  if (mesLoadListHero) {
    if (runLoadListHero < static_cast<int>(Modules::listHeroUse.size())) {
      // The counter moves on even when AddRowHero returns early, so an empty entry costs one step
      // and cannot stall the fill.
      AddRowHero(runLoadListHero++);
    } else {
      mesLoadListHero = false;
      // Must follow the last row, because AddRowHero is what records indexChooseHero.
      FinishRow(contentHero, valueScrollHero, indexChooseHero, warnedScrollHero_, "character");
    }
  }
  if (mesLoadListSkis) {
    if (runLoadListSkis < static_cast<int>(Modules::listSkisUse.size())) {
      AddRowSkis(runLoadListSkis++);
    } else {
      mesLoadListSkis = false;
      FinishRow(contentSkis, valueScrollSkis, indexChooseSkis, warnedScrollSkis_, "board");
    }
  }
}

// The index comes from FixedUpdate's bounded counter and is not checked again. An entry without a
// controller gets no row, yet later items keep their list positions.
void PageConstructHero::AddRowHero(int index) {
  const ObjectRef& ref = Modules::listHeroUse[static_cast<size_t>(index)];
  auto* hero = ref ? ref->GetComponent<HeroController>() : nullptr;
  if (!hero || !itemTempHero || !contentHero) return;
  engine::GameObject* row = NewRow(itemTempHero, contentHero, hero->idHero, *this);
  // Made a child of the row, so ClearRow removes the model together with its row.
  engine::GameObject* thumb = engine::Engine::Get().Instantiate(hero->Owner(), row);
  thumb->SetActive(true);
  PlaceThumb(*thumb, pointShowThumHero, scaleShowThumHero, {0, 180, 0});
  if (auto* shown = thumb->GetComponent<HeroController>()) {
    shown->SetupShowMenu(2);
    shown->CallAniMenu(shown->aniIdleMenu, 1, true);
  }
  Modules::SetLayer(*thumb, kLayerNight, true);
  heroparts::ShowSaleBadge(RowBadge(*row), hero->iconSale);
  // Compared with the current choice as each row is made, so a press during the fill is respected
  // by the rows still to come.
  const bool chosen = hero->idHero == codeHeroChoose;
  if (chosen) indexChooseHero = index;
  LightRow(*row, chosen);
}

// Follows AddRowHero, but the thumbnail is a board that gets a RotateZModels instead of a menu
// animation.
void PageConstructHero::AddRowSkis(int index) {
  const ObjectRef& ref = Modules::listSkisUse[static_cast<size_t>(index)];
  auto* skis = ref ? ref->GetComponent<SkisController>() : nullptr;
  if (!skis || !itemTempSkis || !contentSkis) return;
  engine::GameObject* row = NewRow(itemTempSkis, contentSkis, skis->idSkis, *this);
  engine::GameObject* thumb = engine::Engine::Get().Instantiate(skis->Owner(), row);
  thumb->SetActive(true);
  PlaceThumb(*thumb, pointShowThumSkis, scaleShowThumSkis, kThumbSkisAngles);
  auto* spin = thumb->AddComponent<RotateZModels>();
  spin->originAngle = kThumbSkisAngles;
  Modules::SetLayer(*thumb, kLayerNight, true);
  heroparts::ShowSaleBadge(RowBadge(*row), skis->iconSale);
  const bool chosen = skis->idSkis == codeSkisChoose;
  if (chosen) indexChooseSkis = index;
  LightRow(*row, chosen);
}

// The offset is looked up by list position and only x changes. With offsets 0, -120 and -240, item
// 2 puts the row at -240, while item 3 is out of range and leaves it. The warned flag belongs to
// one row, so each row logs at most once.
void PageConstructHero::FinishRow(const ObjectRef& content, const std::vector<float>& scroll, int index, bool& warned,
                                  const char* what) {
  auto* rect = content ? content->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!rect) return;
  if (index < 0 || index >= static_cast<int>(scroll.size())) {
    // A shorter list than the row leaves the row where it is.
    if (!warned) engine::Log::Warningf("the %s row has no scroll offset for item %d; it is not scrolled", what, index);
    warned = true;
    return;
  }
  rect->SetAnchoredPosition({scroll[static_cast<size_t>(index)], rect->AnchoredPosition().y});
}

// Stores the choice before loading, since LoadHeroChoose reads codeHeroChoose. Only rows with
// another code are put out here; the pressed row's own front image is not touched.
void PageConstructHero::ButtonHeroClick(std::string codeHero) {
  PlayButtonSound();
  codeHeroChoose = codeHero;
  LoadHeroChoose();
  if (!contentHero) return;
  for (size_t i = 0; i < contentHero->ChildCount(); ++i) {
    engine::GameObject* row = contentHero->GetChild(i);
    auto* click = row->GetComponent<ChangeImageClick>();
    if (click && click->codeObject != codeHero) click->CloseImageFront();
  }
}

// Works as ButtonHeroClick does, on the board row and codeSkisChoose.
void PageConstructHero::ButtonSkisClick(std::string codeSkis) {
  PlayButtonSound();
  codeSkisChoose = codeSkis;
  LoadSkisChoose();
  if (!contentSkis) return;
  for (size_t i = 0; i < contentSkis->ChildCount(); ++i) {
    engine::GameObject* row = contentSkis->GetChild(i);
    auto* click = row->GetComponent<ChangeImageClick>();
    if (click && click->codeObject != codeSkis) click->CloseImageFront();
  }
}

}  // namespace game
