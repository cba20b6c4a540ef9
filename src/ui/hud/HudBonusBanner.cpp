// The bonus-road banner.
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/widgets/Gradient.h"
#include "ui/hud/HudWidgets.h"
#include "ui/language/LanguageAssets.h"

namespace game {
namespace {

const engine::Color kBannerEndColor{1, 0.59f, 0, 1};

void ShowBannerText(engine::GameObject* object, const LangText& text) {
  if (!object) return;
  if (auto* gradient = object->GetComponent<Gradient>()) gradient->SetEndColor(kBannerEndColor);
  if (auto* label = object->GetComponent<engine::ui::Text>()) {
    // Font and words go by the same language index, so the font changes together with the language
    // it has to draw.
    label->SetFont(LanguageAssets::FontA(Modules::indexLanguage));
    label->SetText(text[Modules::indexLanguage]);
  }
}

}  // namespace

void HudWidgets::ShowMessageBonusRoad(int typeMessage) {
  engine::GameObject* banner = Modules::panelTextEffectBonus.Get();
  if (!banner) {
    engine::Log::Warning("no bonus-road banner to show");
    return;
  }
  // Here oldTypeMessage still holds the type from the previous call. A banner still up after type
  // 0 or 1 is left to finish, one still up after type 2 starts again, and an inactive one is shown
  // whatever the old type was.
  if (banner->ActiveSelf() && (Modules::oldTypeMessage == 0 || Modules::oldTypeMessage == 1)) return;
  banner->SetActive(true);
  // The second child holds the two lines: the top text first, the bottom text second.
  if (engine::GameObject* lines = banner->GetChild(1)) {
    ShowBannerText(lines->GetChild(0), AllLanguages::playBonus);
    ShowBannerText(lines->GetChild(1), AllLanguages::playRoad);
  } else {
    engine::Log::Warningf("%s has no text lines", banner->Path().c_str());
  }
  if (auto* animator = banner->GetComponent<engine::Animator>()) animator->Play("TextEffectBonusRoadRun");
  // Kept for the check at the next call; the type has no other effect here, as words and animation
  // are the same for every value.
  Modules::oldTypeMessage = typeMessage;
}

}  // namespace game
