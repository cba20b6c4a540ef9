// The results page's exchanges with the score server and the boards it builds from the answers.
#include <string>

#include "online/AvatarDownload.h"
#include "online/BoardRows.h"
#include "online/ScoreExchanges.h"
#include "online/ScoreForms.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "state/AllLanguages.h"
#include "state/TextLoading.h"
#include "ui/language/LanguageAssets.h"
#include "ui/pages/PageAchievement.h"

namespace game {
namespace {

void SetText(engine::GameObject& row, const char* child, const std::string& value) {
  engine::GameObject* object = row.Find(child);
  auto* label = object ? object->GetComponent<engine::ui::Text>() : nullptr;
  if (!label) return;
  // Names come from other players: shown as written, never as markup.
  label->SetRichText(false);
  label->SetFont(LanguageAssets::FontA(Modules::indexLanguage));
  label->SetText(value);
}

}  // namespace

PageAchievement::TabParts PageAchievement::Parts(AchievementTab tab) {
  switch (tab) {
    case AchievementTab::friends:
      return {nullptr, &listTempFriend, &parentListFriend, &pointListFriend, nullptr, &panelLoadingA};
    case AchievementTab::world:
      return {&panelTopWorld, &listTempWorld, &parentListWorld, &pointListWorld, &listAvatarWorld, &panelLoadingB};
    case AchievementTab::multiplayer:
      return {&panelTopMultiplayer,  &listTempMultiplayer,   &parentListMultiplayer,
              &pointListMultiplayer, &listAvatarMultiPlayer, &panelLoadingD};
    case AchievementTab::country:
    default:
      return {&panelTopCountry,  &listTempCountry,   &parentListCountry,
              &pointListCountry, &listAvatarCountry, &panelLoadingC};
  }
}

void PageAchievement::ShowLoading(AchievementTab tab, bool shown) {
  const ObjectRef& loading = *Parts(tab).loading;
  if (!loading) return;
  loading->SetActive(shown);
  // The dots start again from none each time the text comes back.
  if (shown)
    if (auto* dots = loading->GetComponent<TextLoading>()) dots->CallStart();
}

// ---------------------------------------------------------------- exchanges

void PageAchievement::PostScore() {
  statusPost = false;
  PostScoreExchange(*this, statusPost);
}

void PageAchievement::PostScoreWorld() {
  if (!statusPost) {
    Invoke("PostScoreWorld", 1);
    return;
  }
  if (!IsShowing()) return;
  GetScoreCountry();
  GetDataMultiplayer();
  GetScoreWorld();
}

void PageAchievement::GetScoreCountry() {
  GetBoard(*this, BoardKind::Country,
           [this](const BoardAnswer& answer) { FillBoard(AchievementTab::country, answer); });
}

void PageAchievement::GetScoreWorld() {
  GetBoard(*this, BoardKind::World, [this](const BoardAnswer& answer) { FillBoard(AchievementTab::world, answer); });
}

void PageAchievement::GetDataMultiplayer() {
  GetBoard(*this, BoardKind::Multiplayer,
           [this](const BoardAnswer& answer) { FillBoard(AchievementTab::multiplayer, answer); });
}

// ---------------------------------------------------------------- filling a board

void PageAchievement::FillBoard(AchievementTab tab, const BoardAnswer& answer) {
  TabParts parts = Parts(tab);
  if (!parts.panel) return;
  if (!answer.hasBoard || answer.rows.empty()) {
    // Nothing to show: the old board stays, under the loading text with its dots.
    ShowLoading(tab, true);
    return;
  }
  const engine::GameObject* templ = parts.templ->Get();
  engine::GameObject* parent = parts.parent->Get();
  if (!templ || !parent) {
    engine::Log::Warning("a board of the results page has no template or tab page; it is not shown");
    return;
  }
  engine::Engine& engine = engine::Engine::Get();
  ++boardGeneration_[static_cast<size_t>(tab)];
  SpriteList pictures;
  pictures.reserve(answer.rows.size());
  *parts.avatars = std::move(pictures);
  if (engine::GameObject* old = parts.panel->Get()) engine.Destroy(old);

  engine::GameObject* panel = engine.Instantiate(*templ, parent);
  panel->SetActive(true);
  if (auto* rect = panel->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition(*parts.point);
  *parts.panel = panel;
  engine::GameObject* content = panel->FindDescendant("Content");
  engine::GameObject* item = content ? content->Find("Item") : nullptr;
  if (!item) {
    engine::Log::Warning("a board template of the results page has no \"Content/Item\" row");
    ShowLoading(tab, false);
    return;
  }

  const long long ownScore = RoundScore(Modules::totalScore);
  const std::string noName = AllLanguages::topNoName[Modules::indexLanguage];
  const std::string& ownName = Modules::fbName == kNullText ? noName : Modules::fbName;
  bool ownFound = false;
  const bool showing = IsShowing();
  for (size_t r = 0; r < answer.rows.size(); ++r) {
    const BoardRow& data = answer.rows[r];
    engine::GameObject* row = r == 0 ? item : engine.Instantiate(*item, content);
    row->SetActive(true);
    // A player who has no name is shown as such, in the reader's language.
    const std::string& shownName = data.name == kNullText ? noName : data.name;
    const bool own = !ownFound && shownName == ownName && data.score == ownScore;
    ownFound = ownFound || own;
    if (auto* background = row->GetComponent<engine::ui::Image>()) {
      const engine::Color plain{1, 1, 1, 1};
      background->SetColor(own ? colorOwnRow : (data.rowNumber % 2 == 1 ? Modules::colorListLine : plain));
    }
    SetText(*row, "Name", shownName);
    const size_t slot = parts.avatars->size();
    parts.avatars->push_back(nullptr);
    engine::GameObject* avatarObject = row->Find("Avatar");
    auto* avatar = avatarObject ? avatarObject->GetComponent<engine::ui::Image>() : nullptr;
    if (avatar && avatarDefault) avatar->SetSprite(avatarDefault);
    if (showing && avatar) StartAvatar(tab, slot, data.avatar, avatar);
    SetText(*row, "Score", data.scoreText);
    SetText(*row, "Index", std::to_string(data.rowNumber + 1));
  }
  ShowLoading(tab, false);
}

void PageAchievement::StartAvatar(AchievementTab tab, size_t slot, const std::string& address, engine::ui::Image* target) {
  if (address.empty() || address == kNullText) return;
  const size_t index = static_cast<size_t>(tab);
  const unsigned generation = boardGeneration_[index];
  LoadAvatar(*this, address, engine::Ref<engine::ui::Image>(target),
             [this, tab, index, generation, slot](std::shared_ptr<const engine::ui::Sprite> picture) {
               // A picture for a board that has been rebuilt since belongs to no row any more.
               if (boardGeneration_[index] != generation) return;
               SpriteList* list = Parts(tab).avatars;
               if (list && slot < list->size()) (*list)[slot] = std::move(picture);
             });
}

}  // namespace game
