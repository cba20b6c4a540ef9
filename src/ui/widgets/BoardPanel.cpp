/*
 * Builds a score board on screen from a server answer. FillBoardPanel checks its inputs, replaces
 * the old panel with a copy of the template, then fills one row per entry and may start avatar
 * downloads. Those finish later and write into the owner's avatar list, so the generation counter
 * ties each download to the fill that started it.
 */
#include "ui/widgets/BoardPanel.h"

#include <string>

#include "online/AvatarDownload.h"
#include "online/BoardRows.h"
#include "online/ScoreForms.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "state/TextLoading.h"
#include "ui/language/LanguageAssets.h"

namespace game {
namespace {

void SetRowText(engine::GameObject& row, const char* child, const std::string& value) {
  engine::GameObject* object = row.Find(child);
  auto* label = object ? object->GetComponent<engine::ui::Text>() : nullptr;
  if (!label) return;
  // Names come from other players: shown as written, never as markup.
  label->SetRichText(false);
  label->SetFont(LanguageAssets::FontA(Modules::indexLanguage));
  label->SetText(value);
}

// The callback copies the pointers and the current generation instead of holding slots, which may
// be gone by the time the picture arrives. For example, a download started at generation 4 is
// dropped once a refill has made it 5.
void StartRowAvatar(engine::Component& owner, const BoardSlots& slots, size_t slot, const std::string& address,
                    engine::ui::Image* target) {
  if (address.empty() || address == kNullText) return;
  unsigned* generation = slots.generation;
  SpriteList* avatars = slots.avatars;
  const unsigned built = generation ? *generation : 0;
  LoadAvatar(owner, address, engine::Ref<engine::ui::Image>(target),
             [generation, avatars, built, slot](std::shared_ptr<const engine::ui::Sprite> picture) {
               // A picture for a board that has been rebuilt since belongs to no row any more.
               if (generation && *generation != built) return;
               if (avatars && slot < avatars->size()) (*avatars)[slot] = std::move(picture);
             });
}

}  // namespace

void ShowBoardLoading(const ObjectRef& loading, bool shown) {
  if (!loading) return;
  loading->SetActive(shown);
  if (shown)
    if (auto* dots = loading->GetComponent<TextLoading>()) dots->CallStart();
}

bool FillBoardPanel(engine::Component& owner, const BoardSlots& slots, const BoardAnswer& answer, bool downloads) {
  if (!slots.panel || !slots.templ || !slots.parent || !slots.avatars) return false;
  if (!answer.hasBoard || answer.rows.empty()) return false;
  const engine::GameObject* templ = slots.templ->Get();
  engine::GameObject* parent = slots.parent->Get();
  if (!templ || !parent) {
    engine::Log::Warning("a board has no template or no place to go; it is not shown");
    return false;
  }
  engine::Engine& engine = engine::Engine::Get();
  // The checks that return false all come before this point, so a refused answer leaves the old
  // board whole. Raising the counter before the list is replaced keeps late pictures out of the
  // new rows' slots.
  if (slots.generation) ++*slots.generation;
  SpriteList pictures;
  pictures.reserve(answer.rows.size());
  *slots.avatars = std::move(pictures);
  if (engine::GameObject* old = slots.panel->Get()) engine.Destroy(old);

  engine::GameObject* panel = engine.Instantiate(*templ, parent);
  panel->SetActive(true);
  if (auto* rect = panel->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition(slots.point);
  *slots.panel = panel;
  engine::GameObject* content = panel->FindDescendant("Content");
  engine::GameObject* item = content ? content->Find("Item") : nullptr;
  if (!item) {
    engine::Log::Warning("a board template has no \"Content/Item\" row");
    // Still true, because the old panel has already been replaced.
    return true;
  }

  const std::string noName = AllLanguages::topNoName[Modules::indexLanguage];
  // A player without a name gets the same wording as nameless rows, so their own row can still
  // match by score.
  const std::string& ownName = Modules::fbName == kNullText ? noName : Modules::fbName;
  // A negative ownScore counts as already found, so no row is marked.
  bool ownFound = slots.ownScore < 0;
  for (size_t r = 0; r < answer.rows.size(); ++r) {
    const BoardRow& data = answer.rows[r];
    // The template's own item becomes the first row, and later rows are copied from it after it
    // has been filled. Texts, colour and picture must therefore be set again on every row, or they
    // would show the first row's data.
    engine::GameObject* row = r == 0 ? item : engine.Instantiate(*item, content);
    row->SetActive(true);
    // A player who has no name is shown as such, in the reader's language.
    const std::string& shownName = data.name == kNullText ? noName : data.name;
    // Rows are matched by shown name and score together, and only the first match is marked: if
    // two rows read the same name with 500, the upper one is lit.
    const bool own = !ownFound && shownName == ownName && data.score == slots.ownScore;
    ownFound = ownFound || own;
    if (auto* background = row->GetComponent<engine::ui::Image>()) {
      const engine::Color plain{1, 1, 1, 1};
      // rowNumber counts from 0, so the tinted odd rows are those displayed as 2, 4, 6.
      background->SetColor(own ? slots.ownRow : (data.rowNumber % 2 == 1 ? Modules::colorListLine : plain));
    }
    SetRowText(*row, "Name", shownName);
    const size_t slot = slots.avatars->size();
    // The empty slot must exist before the download starts, as the callback drops a picture whose
    // slot is outside the list. Rows without a picture keep their null entry, so slots stay in
    // step with rows.
    slots.avatars->push_back(nullptr);
    engine::GameObject* avatarObject = row->Find("Avatar");
    auto* avatar = avatarObject ? avatarObject->GetComponent<engine::ui::Image>() : nullptr;
    if (avatar && slots.avatarDefault) avatar->SetSprite(slots.avatarDefault);
    if (downloads && avatar) StartRowAvatar(owner, slots, slot, data.avatar, avatar);
    SetRowText(*row, "Score", data.scoreText);
    SetRowText(*row, "Index", std::to_string(data.rowNumber + 1));
  }
  return true;
}

}  // namespace game
